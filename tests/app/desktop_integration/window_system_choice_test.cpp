#include "app/desktop_integration/window_system_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace zav::app {
namespace {

// Compositors by what they draw: KWin and sway offer xdg-decoration,
// mutter and weston draw no caption bars.
const CompositorFacts DrawsCaptionBars{true};
const CompositorFacts DrawsNone{false};

struct ChoiceCase {
  const char* name;
  std::optional<CompositorFacts> compositor;
  const char* platform;  // QT_QPA_PLATFORM as the user set it
  WindowSystem system;
  CaptionBar captionBar;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase ChoiceCases[] = {
    {"no_compositor", std::nullopt, "", WindowSystem::QtDecides, CaptionBar::WindowSystem},
    {"no_compositor_user_chose_wayland", std::nullopt, "wayland", WindowSystem::QtDecides,
     CaptionBar::WindowSystem},
    {"kwin", DrawsCaptionBars, "", WindowSystem::Wayland, CaptionBar::Compositor},
    {"mutter", DrawsNone, "", WindowSystem::Wayland, CaptionBar::Client},
    {"kwin_user_chose_x11", DrawsCaptionBars, "xcb", WindowSystem::QtDecides,
     CaptionBar::WindowSystem},
    {"mutter_user_chose_x11", DrawsNone, "xcb", WindowSystem::QtDecides, CaptionBar::WindowSystem},
    {"kwin_user_chose_wayland", DrawsCaptionBars, "wayland", WindowSystem::QtDecides,
     CaptionBar::Compositor},
    {"mutter_user_chose_wayland_egl", DrawsNone, "wayland-egl", WindowSystem::QtDecides,
     CaptionBar::Client},
};

class WindowSystemChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowSystemChoiceTest, FollowsTheCompositorsAnswer) {
  const ChoiceCase& c = GetParam();
  const WindowSystemChoice choice = ChooseWindowSystem(c.compositor, c.platform);
  EXPECT_EQ(choice.system, c.system);
  EXPECT_EQ(choice.captionBar, c.captionBar);
}

INSTANTIATE_TEST_SUITE_P(Sessions, WindowSystemChoiceTest, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
