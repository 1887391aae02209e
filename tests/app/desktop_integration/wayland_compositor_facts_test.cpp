#include "app/desktop_integration/wayland_compositor_facts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/fake_wayland_socket.h"
#include "tests/support/scoped_environment_variable.h"

namespace zav::app {
namespace {

using namespace std::chrono_literals;
using e2e::FakeWaylandSocket;

struct LookCase {
  const char* name;
  std::optional<FakeWaylandSocket::Behaviour> socket;  // none: nothing at WAYLAND_DISPLAY
  bool silent;
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

// Every look ends, with no facts: only a compositor that took the
// connection and said nothing counts as silent, not one that is not there
// or hangs up.
const LookCase LookCases[] = {
    {"NothingThere", std::nullopt, false},
    {"NeverAnswers", FakeWaylandSocket::Behaviour::NeverAnswers, true},
    {"HangsUp", FakeWaylandSocket::Behaviour::HangsUp, false},
};

class CompositorLook : public testing::TestWithParam<LookCase> {};

TEST_P(CompositorLook, EndsAndTellsSilenceFromAbsence) {
  std::optional<FakeWaylandSocket> socket;
  if (GetParam().socket) {
    socket.emplace(*GetParam().socket);
  }
  const e2e::ScopedEnvironmentVariable display("WAYLAND_DISPLAY",
                                               socket ? socket->Path() : "/nonexistent/wayland-9");
  const CompositorAnswer answer = AskWaylandCompositor(100ms);
  EXPECT_FALSE(answer.facts.has_value());
  EXPECT_EQ(answer.silent, GetParam().silent);
}

INSTANTIATE_TEST_SUITE_P(Compositors, CompositorLook, testing::ValuesIn(LookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
