#pragma once

#include <QString>

#include "engine/motion_state.h"

namespace zav::app {

// What assistive technology calls the picture area, in the user's language:
// what it shows, "Opposed-piston engine cut-away".
QString PictureName();

// The state of the picture in one sentence, as a screen reader speaks it, in
// the user's language: the crank angle of the frame on display, written as
// the locale writes numbers, and the motion, such as "Crank at 120 degrees,
// running forward." (see engine::MotionModeOf for a command the loop has not
// applied yet).
QString PictureDescription(const engine::MotionState& state);

}  // namespace zav::app
