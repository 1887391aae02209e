#pragma once

#include <cstdint>

#include "controls/window_end.h"
#include "engine/motion_state.h"

namespace zav::controls {

inline constexpr std::int16_t KeyEscape = 27;

// The keyboard handler: one call per typed character. Escape ends the
// program; "-", "+", ",", "/", "*", " " and "." set Command; any other code
// changes nothing.
void Picture1_KeyPress(engine::MotionState& state, WindowEnd& window, std::int16_t keyAscii);

}  // namespace zav::controls
