// A Wayland compositor that takes the connection and never answers keeps
// no window from showing on X11.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "e2e_environment.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_wayland_socket.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

struct ChoiceCase {
  const char* name;
  const char* platform;  // QT_QPA_PLATFORM as the user set it
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

// With X11 chosen the program asks the compositor nothing; left to choose,
// it gives up on the compositor and goes on with X11.
const ChoiceCase ChoiceCases[] = {{"X11Chosen", "xcb"}, {"NoneChosen", ""}};

class SilentCompositor : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SilentCompositor, LeavesTheWindowToShowOnX11) {
  const FakeWaylandSocket compositor(FakeWaylandSocket::Behaviour::NeverAnswers);
  ChildProcess program({ProgramUnderTest()},
                       {Server().DisplayVariable(), "WAYLAND_DISPLAY=" + compositor.Path(),
                        std::string("QT_QPA_PLATFORM=") + GetParam().platform});
  const ZavWindowProbe probe(Server());
  ASSERT_TRUE(WaitUntil([&] { return probe.WindowShown(); }, 20s))
      << "no window: " << program.Output();
  std::ifstream maps("/proc/" + std::to_string(program.Pid()) + "/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
  EXPECT_NE(mapped.find("libqxcb.so"), std::string::npos) << "not an X11 client";
}

INSTANTIATE_TEST_SUITE_P(Choices, SilentCompositor, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::e2e
