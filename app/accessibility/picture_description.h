#pragma once

#include <string>

#include "engine/motion_state.h"

namespace zav::app {

// What assistive technology calls the picture area: what it shows.
inline constexpr const char* PictureName = "Opposed-piston engine cut-away";

// The state of the picture in one sentence, as a screen reader speaks it:
// the crank angle of the frame on display and the motion, such as "Crank at
// 120 degrees, running forward." (see engine::MotionModeOf for a command the
// loop has not applied yet).
std::string PictureDescription(const engine::MotionState& state);

}  // namespace zav::app
