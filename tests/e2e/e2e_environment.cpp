#include "e2e_environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "tests/support/wayland_window_probe.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

TestSession::Running* current = nullptr;

template <typename Kind>
Kind& Current(const char* name) {
  Kind* session = std::get_if<Kind>(current);
  if (session == nullptr) {
    throw std::logic_error(std::string("this case needs ") + name +
                           ", and the test program runs on another session");
  }
  return *session;
}

}  // namespace

SessionKind SessionKindOf(int& argc, char** argv) {
  constexpr std::string_view Option = "--session=";
  SessionKind kind = SessionKind::Xvfb;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!argument.starts_with(Option)) {
      continue;
    }
    const std::string_view name = argument.substr(Option.size());
    if (name == "xvfb") {
      kind = SessionKind::Xvfb;
    } else if (name == "sway") {
      kind = SessionKind::Sway;
    } else if (name == "weston") {
      kind = SessionKind::Weston;
    } else {
      throw std::invalid_argument("no session \"" + std::string(name) + "\": xvfb, sway or weston");
    }
    std::copy(argv + i + 1, argv + argc + 1, argv + i);
    --argc;
    --i;
  }
  return kind;
}

TestSession::TestSession(SessionKind kind) {
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    char folder[] = "/tmp/zav-e2e-runtime-XXXXXX";  // made private to its owner
    if (mkdtemp(folder) == nullptr) {
      throw std::runtime_error("no runtime folder");
    }
    runtimeFolder_ = folder;
    setenv("XDG_RUNTIME_DIR", folder, 1);
  }
  switch (kind) {
    case SessionKind::Xvfb:
      // Wide enough for the window at twice the size.
      setenv("DISPLAY", running_.emplace<XServer>(QSize(2560, 1440)).Display().c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      break;
    case SessionKind::Sway:
      running_.emplace<WaylandSession>();
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      break;
    case SessionKind::Weston:
      running_.emplace<WestonSession>();
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      break;
  }
  current = &running_;
}

TestSession::~TestSession() {
  current = nullptr;
  if (!runtimeFolder_.empty()) {
    std::filesystem::remove_all(runtimeFolder_);
  }
}

XServer& Server() { return Current<XServer>("an X server"); }
WaylandSession& Sway() { return Current<WaylandSession>("sway"); }
WestonSession& Weston() { return Current<WestonSession>("weston"); }

std::unique_ptr<WindowProbe> NewProbe() {
  if (auto* sway = std::get_if<WaylandSession>(current)) {
    return std::make_unique<WaylandWindowProbe>(*sway);
  }
  return std::make_unique<ZavWindowProbe>(Server());
}

std::string Text(QRect rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
         std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

void EachSession::SetUp() {
  if (GetParam().manager) {
    Server().StartWindowManager();
  }
}

void EachSession::TearDown() { Server().StopWindowManager(); }

}  // namespace zav::e2e
