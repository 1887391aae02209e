#include "app/desktop_integration/early_picture_conditions.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace zav::app {
namespace {

struct EnvironmentCase {
  const char* name;
  std::map<std::string, std::string> variables;
  bool allowed;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

const EnvironmentCase EnvironmentCases[] = {
    {"x11_session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, true},
    {"bare_display", {{"DISPLAY", ":0"}}, true},
    {"no_display", {{"XDG_SESSION_TYPE", "x11"}}, false},
    {"xcb_asked_for", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}}, true},
    {"xcb_with_options_first_of_two",
     {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb:nograb;wayland"}},
     true},
    {"xcb_asked_for_in_wayland_session",
     {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}},
     true},
    {"wayland_asked_for", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, false},
    {"wayland_first", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland;xcb"}}, false},
    {"offscreen", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}}, false},
    {"wayland_display_beside", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
    {"wayland_session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}}, false},
    {"scale_one", {{"DISPLAY", ":0"}, {"QT_SCALE_FACTOR", "1"}}, true},
    {"scale_two", {{"DISPLAY", ":0"}, {"QT_SCALE_FACTOR", "2"}}, false},
    {"scale_one_and_a_half", {{"DISPLAY", ":0"}, {"QT_SCALE_FACTOR", "1.5"}}, false},
    {"screen_scales", {{"DISPLAY", ":0"}, {"QT_SCREEN_SCALE_FACTORS", "2"}}, false},
    {"font_dpi", {{"DISPLAY", ":0"}, {"QT_FONT_DPI", "144"}}, false},
    {"physical_dpi", {{"DISPLAY", ":0"}, {"QT_USE_PHYSICAL_DPI", "1"}}, false},
};

class EarlyPictureEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EarlyPictureEnvironment, AllowsOnlyX11AtScaleOne) {
  const auto& variables = GetParam().variables;
  const EnvironmentLookup lookup = [&](const char* name) {
    const auto found = variables.find(name);
    return found != variables.end() ? found->second : std::string();
  };
  EXPECT_EQ(EnvironmentAllowsEarlyPicture(lookup), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyPictureEnvironment, testing::ValuesIn(EnvironmentCases),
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

TEST(ScaleOneAt, OnlyNinetySixOrNone) {
  EXPECT_TRUE(ScaleOneAt(std::nullopt));
  EXPECT_TRUE(ScaleOneAt(96));
  EXPECT_FALSE(ScaleOneAt(120));
  EXPECT_FALSE(ScaleOneAt(192));
  EXPECT_FALSE(ScaleOneAt(72));
}

}  // namespace
}  // namespace zav::app
