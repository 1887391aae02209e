#pragma once

#include <gtest/gtest.h>

#include <QRect>

#include <ostream>
#include <string>

#include "tests/support/x_server.h"

namespace zav::e2e {

// The X server of this test program.
void SetServer(XServer& server);
XServer& Server();

// A rectangle as X geometry reads it: "1004x373+778+533".
std::string Text(QRect rect);

// A test made on the bare server and again with openbox managing windows.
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
