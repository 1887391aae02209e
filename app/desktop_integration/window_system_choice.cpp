#include "app/desktop_integration/window_system_choice.h"

namespace zav::app {

WindowSystemChoice ChooseWindowSystem(const std::optional<CompositorFacts>& compositor,
                                      std::string_view qtPlatform) {
  if (!compositor) {
    return {};
  }
  const CaptionBar native =
      compositor->drawsCaptionBars ? CaptionBar::Compositor : CaptionBar::Client;
  if (!qtPlatform.empty()) {
    return {WindowSystem::QtDecides,
            qtPlatform.starts_with("wayland") ? native : CaptionBar::WindowSystem};
  }
  return {WindowSystem::Wayland, native};
}

}  // namespace zav::app
