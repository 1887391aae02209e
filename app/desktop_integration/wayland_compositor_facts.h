#pragma once

#include <chrono>
#include <optional>

#include "app/desktop_integration/window_system_choice.h"

namespace zav::app {

// What came of asking the Wayland compositor that Qt would reach.
struct CompositorAnswer {
  std::optional<CompositorFacts> facts;  // none where none answered
  // A compositor took the connection but had not answered when the time
  // allowed ran out.
  bool silent = false;
};

// How long the program waits for the compositor's answer, in all. A
// compositor answers within a few milliseconds, or a few tens on a busy
// machine.
inline constexpr std::chrono::milliseconds CompositorAnswerBound{500};

// What the Wayland compositor that Qt would reach (WAYLAND_DISPLAY) says of
// itself: whether it draws caption bars. Asked over a
// connection of the program's own, closed again before Qt starts: Qt's own
// is not open to programs. Returns within `bound`, or about that with a
// compositor that takes the connection and never answers.
CompositorAnswer AskWaylandCompositor(std::chrono::milliseconds bound = CompositorAnswerBound);

}  // namespace zav::app
