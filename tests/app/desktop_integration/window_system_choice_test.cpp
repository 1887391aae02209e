#include "app/desktop_integration/window_system_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zav::app {
namespace {

// Outputs as compositors describe them: mode, scale, size in the layout.
OutputFacts Output(int width, int height, int scale, std::optional<int> logicalWidth,
                   std::optional<int> logicalHeight, bool quarterTurned = false) {
  return {width, height, scale, logicalWidth, logicalHeight, quarterTurned};
}
const OutputFacts AtOne = Output(2560, 1440, 1, 2560, 1440);
// Laid out in logical pixels (sway, mutter with fractional scaling).
const OutputFacts AtTwo = Output(2560, 1440, 2, 1280, 720);
// Laid out in device pixels: mutter's layout without fractional scaling.
const OutputFacts AtTwoInDevicePixels = Output(2560, 1440, 2, 2560, 1440);
// mutter with fractional scaling at 1.5: wl_output rounds the scale up.
const OutputFacts AtOneAndAHalf = Output(2560, 1440, 2, 1707, 960);
const OutputFacts AtTwoTurned = Output(2560, 1440, 2, 720, 1280, true);
const OutputFacts AtOneAndAHalfTurned = Output(2560, 1440, 2, 960, 1707, true);
// A compositor without xdg-output tells no size in the layout.
const OutputFacts AtTwoNoLayout = Output(2560, 1440, 2, std::nullopt, std::nullopt);

CompositorFacts DrawsCaptionBars(std::vector<OutputFacts> outputs) { return {true, outputs}; }
CompositorFacts DrawsNone(std::vector<OutputFacts> outputs) { return {false, outputs}; }

struct ChoiceCase {
  const char* name;
  std::optional<CompositorFacts> compositor;
  const char* platform;       // QT_QPA_PLATFORM as the user set it
  bool xwayland;              // DISPLAY is set
  std::optional<int> xftDpi;  // as XWayland's resources give it
  WindowSystem system;        // the choice
  bool compositorCaptionBar;  // Qt is to leave the caption bar to the compositor
  bool xftDpiAsked;           // whether Xft.dpi had to be asked
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase ChoiceCases[] = {
    {"no_compositor", std::nullopt, "", true, 96, WindowSystem::QtDecides, false, false},
    {"user_chose_x11", DrawsCaptionBars({AtOne}), "xcb", true, 96, WindowSystem::QtDecides, false,
     false},
    {"user_chose_wayland_on_sway", DrawsCaptionBars({AtOne}), "wayland", true, 96,
     WindowSystem::QtDecides, true, false},
    {"user_chose_wayland_on_mutter", DrawsNone({AtOneAndAHalf}), "wayland", true, 96,
     WindowSystem::QtDecides, false, false},
    {"sway_at_one", DrawsCaptionBars({AtOne}), "", true, std::nullopt, WindowSystem::Wayland, true,
     false},
    {"sway_at_two", DrawsCaptionBars({AtTwo}), "", true, std::nullopt, WindowSystem::Wayland, true,
     false},
    {"mutter_at_one", DrawsNone({AtOne}), "", true, std::nullopt, WindowSystem::X11, false, false},
    {"mutter_at_one_without_xwayland", DrawsNone({AtOne}), "", false, std::nullopt,
     WindowSystem::Wayland, false, false},
    {"mutter_at_two_xft_192", DrawsNone({AtTwo}), "", true, 192, WindowSystem::X11, false, true},
    {"mutter_at_two_in_device_pixels_xft_192", DrawsNone({AtTwoInDevicePixels}), "", true, 192,
     WindowSystem::X11, false, true},
    {"mutter_at_two_in_device_pixels_no_xft", DrawsNone({AtTwoInDevicePixels}), "", true,
     std::nullopt, WindowSystem::Wayland, false, true},
    {"mutter_at_two_xft_96", DrawsNone({AtTwo}), "", true, 96, WindowSystem::Wayland, false, true},
    {"mutter_at_two_no_xft", DrawsNone({AtTwo}), "", true, std::nullopt, WindowSystem::Wayland,
     false, true},
    {"mutter_at_two_xft_144", DrawsNone({AtTwo}), "", true, 144, WindowSystem::Wayland, false,
     true},
    {"mutter_at_one_and_a_half", DrawsNone({AtOneAndAHalf}), "", true, 192, WindowSystem::Wayland,
     false, false},
    {"mutter_at_two_turned_xft_192", DrawsNone({AtTwoTurned}), "", true, 192, WindowSystem::X11,
     false, true},
    {"mutter_at_one_and_a_half_turned", DrawsNone({AtOneAndAHalfTurned}), "", true, 192,
     WindowSystem::Wayland, false, false},
    {"second_output_at_two_xft_192", DrawsNone({AtOne, AtTwo}), "", true, 192, WindowSystem::X11,
     false, true},
    {"second_output_at_two_no_xft", DrawsNone({AtOne, AtTwo}), "", true, std::nullopt,
     WindowSystem::Wayland, false, true},
    {"second_output_fractional", DrawsNone({AtOne, AtOneAndAHalf}), "", true, 192,
     WindowSystem::Wayland, false, false},
    {"no_layout_sizes_at_two_xft_192", DrawsNone({AtTwoNoLayout}), "", true, 192, WindowSystem::X11,
     false, true},
    {"no_outputs", DrawsNone({}), "", true, std::nullopt, WindowSystem::X11, false, false},
};

class WindowSystemChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoiceTest, FollowsTheCompositorsAnswer) {
  const ChoiceCase& c = GetParam();
  bool asked = false;
  const WindowSystemChoice choice = ChooseWindowSystem(c.compositor, c.platform, c.xwayland, [&] {
    asked = true;
    return c.xftDpi;
  });
  EXPECT_EQ(choice.system, c.system);
  EXPECT_EQ(choice.compositorDrawsCaptionBar, c.compositorCaptionBar);
  EXPECT_EQ(asked, c.xftDpiAsked);
}

INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystemChoiceTest, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XftDpi, IsTheLastWholeSettingOfIt) {
  EXPECT_EQ(XftDpi(""), std::nullopt);
  EXPECT_EQ(XftDpi("Xft.antialias:\t1\nXft.hinting:\t1\n"), std::nullopt);
  EXPECT_EQ(XftDpi("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 192);
  EXPECT_EQ(XftDpi("Xft.dpi: 120"), 120);
  EXPECT_EQ(XftDpi("Xft.dpi:\t96\nXft.dpi:\t144\n"), 144);
  EXPECT_EQ(XftDpi("Xft.dpi:\t96.5\n"), std::nullopt);
  EXPECT_EQ(XftDpi("Xft.dpi:\t0\n"), std::nullopt);
  EXPECT_EQ(XftDpi("Xft.dpi:\n"), std::nullopt);
  EXPECT_EQ(XftDpi("MyXft.dpi:\t192\n"), std::nullopt);
}

}  // namespace
}  // namespace zav::app
