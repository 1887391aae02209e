// On a compositor that shows the window but never activates it: weston
// with no input device, as focus-stealing prevention may treat a program
// started from a terminal. The engine starts on the window's first
// exposure instead, and the caption bar is Qt's own, since weston offers
// to draw none.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/e2e/e2e_environment.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/weston_window_probe.h"
#include "tests/support/x_server.h"

namespace zav::e2e {
namespace {

class WestonWindow : public testing::Test {
 protected:
  WestonWindowProbe probe{Weston()};
};

std::string MappedFiles(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  return {std::istreambuf_iterator<char>(maps), {}};
}

struct ChoiceCase {
  const char* name;
  bool doubled;          // the output at scale 2, not 1
  const char* platform;  // QT_QPA_PLATFORM as the user set it
  bool xwayland;         // whether the compositor's XWayland is there
  bool xft192;           // whether its resources say Xft.dpi: 192
  const char* plugin;    // the window system plugin Qt then loads
};

// Where the compositor leaves the caption bar to Qt, the program goes
// through XWayland if it may choose and can: the compositor then draws the
// caption bar. But where XWayland would show the window enlarged, as at
// scale 2 with X11 clients drawing at 96 dots per inch, it is a native
// client. A user's choice stands. An Xvfb stands in for XWayland.
TEST(WestonChoice, GoesThroughXWaylandUnlessTheUserChoseOrItWouldEnlarge) {
  const ChoiceCase cases[] = {
      {"unset_with_xwayland", false, "", true, false, "libqxcb.so"},
      {"unset_without_xwayland", false, "", false, false, "libqwayland-generic.so"},
      {"wayland_chosen", false, "wayland", true, false, "libqwayland-generic.so"},
      {"doubled_with_xwayland_at_96", true, "", true, false, "libqwayland-generic.so"},
      {"doubled_with_xwayland_at_192", true, "", true, true, "libqxcb.so"},
      {"doubled_x11_chosen", true, "xcb", true, false, "libqxcb.so"},
  };
  const WestonSession doubled({2560, 1440}, 2);
  XServer xwayland;
  XServer xwaylandAt192;
  ChildProcess resources({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                          "RESOURCE_MANAGER", "Xft.dpi:\t192\n"},
                         {xwaylandAt192.DisplayVariable()});
  ASSERT_EQ(resources.WaitExit(10s), 0) << resources.Output();
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> environment = (c.doubled ? doubled : Weston()).ClientEnvironment();
    environment.push_back(std::string("QT_QPA_PLATFORM=") + c.platform);
    const XServer& server = c.xft192 ? xwaylandAt192 : xwayland;
    environment.push_back(c.xwayland ? server.DisplayVariable() : "DISPLAY=");
    ChildProcess program({ProgramUnderTest()}, environment);
    EXPECT_TRUE(WaitUntil(
        [&] { return MappedFiles(program.Pid()).find(c.plugin) != std::string::npos; }, 20s))
        << program.Output();
  }
}

TEST_F(WestonWindow, RunsTheEngineThoughTheWindowIsNeverActivated) {
  probe.Start();  // waits until a frame after the first shows exactly
  const int shown = probe.FrameShown();
  ASSERT_GE(shown, 0);
  EXPECT_NE(probe.WaitForChange(shown), -1) << "the engine stopped";
}

TEST_F(WestonWindow, DrawsItsOwnCaptionBarWhereTheCompositorDrawsNone) {
  probe.Start();
  const std::string mapped = MappedFiles(probe.Program().Pid());
  EXPECT_NE(mapped.find("libQt6WaylandClient"), std::string::npos) << "not a Wayland client";
  EXPECT_NE(mapped.find("wayland-decoration-client"), std::string::npos)
      << "Qt loaded no caption bar of its own";
}

// The compositor going away while the program runs ends it with status 1
// and one line of its own that says so. A weston of its own, since this
// one ends.
TEST(LostCompositor, EndsWithOneLineAndStatusOne) {
  auto weston = std::make_unique<WestonSession>();
  const std::string socket = weston->ClientEnvironment().front().substr(sizeof("WAYLAND_DISPLAY"));
  ChildProcess program({ProgramUnderTest()}, weston->QtClientEnvironment());
  // The loop's busy pause runs once the window shows.
  ASSERT_TRUE(WaitUntil([&] { return ProcessorTime(program.Pid()) >= 300ms; }, 20s))
      << program.Output();
  weston.reset();
  EXPECT_EQ(program.WaitExit(10s), 1);
  EXPECT_EQ(program.Output(), "zav: lost the connection to the Wayland compositor at \"" + socket +
                                  "\": it has gone away\n");
}

}  // namespace
}  // namespace zav::e2e
