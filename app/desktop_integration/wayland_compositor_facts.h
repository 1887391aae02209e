#pragma once

#include <optional>

#include "app/desktop_integration/window_system_choice.h"

namespace zav::app {

// What the Wayland compositor that Qt would reach (WAYLAND_DISPLAY) says of
// itself: whether it draws caption bars. Asked over a
// connection of the program's own, closed again before Qt starts: Qt's own
// is not open to programs. None where no compositor answers.
std::optional<CompositorFacts> AskWaylandCompositor();

}  // namespace zav::app
