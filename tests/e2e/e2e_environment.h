#pragma once

#include <gtest/gtest.h>

#include <QRect>

#include <memory>
#include <ostream>
#include <string>
#include <variant>

#include "tests/support/wayland_session.h"
#include "tests/support/weston_session.h"
#include "tests/support/window_probe.h"
#include "tests/support/x_server.h"

namespace zav::e2e {

// What an end-to-end test program runs its cases on: a private Xvfb, a
// private headless sway or a private headless weston. zav_add_test gives
// each program its own as --session=xvfb, sway or weston; by hand, a
// program given none runs on Xvfb.
enum class SessionKind { Xvfb, Sway, Weston };

// The kind named by --session=NAME among the arguments, which it takes out
// of them; Xvfb when there is none. Throws std::invalid_argument for a name
// it does not know.
SessionKind SessionKindOf(int& argc, char** argv);

// The session of the test program, from before its first case to after its
// last (see e2e_main.cpp). It points the program's own Qt at it: at the X
// server, or off screen beside a compositor, which the cases read through
// the session instead.
class TestSession {
 public:
  explicit TestSession(SessionKind kind);  // throws if it does not start
  ~TestSession();
  TestSession(const TestSession&) = delete;
  TestSession& operator=(const TestSession&) = delete;

  using Running = std::variant<std::monostate, XServer, WaylandSession, WestonSession>;

 private:
  // A desktop session gives its programs a runtime folder (XDG_RUNTIME_DIR),
  // without which Qt warns at every start: one of the test program's own
  // where the machine gave none, removed at the end.
  std::string runtimeFolder_;
  Running running_;
};

// The test program's session; each throws std::logic_error in a program
// that runs on another.
XServer& Server();
WaylandSession& Sway();
WestonSession& Weston();

// A probe on the session's window system, for the cases that hold on Xvfb
// and sway alike (e2e_cases); the weston cases read their own.
std::unique_ptr<WindowProbe> NewProbe();

// A rectangle as X geometry reads it: "1004x373+778+533".
std::string Text(QRect rect);

// A test made on the bare X server and again with openbox managing windows.
struct Session {
  const char* name;
  bool manager;
};
void PrintTo(const Session& session, std::ostream* os);
inline constexpr Session BareAndManaged[] = {{"bare_server", false}, {"with_openbox", true}};

class EachSession : public testing::TestWithParam<Session> {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace zav::e2e
