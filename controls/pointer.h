#pragma once

#include "controls/window_end.h"
#include "engine/motion_state.h"

namespace zav::controls {

// Outside hand mode the pause is x * SpeedFactor * y; in hand mode it is the
// short HandModePauseCount.
inline constexpr float SpeedFactor = 30.0F;
inline constexpr float HandModePauseCount = 10000.0F;

// A pointer move over the picture area, x and y in its own units. Outside
// hand mode it sets the speed; in hand mode it steps the crank forward for a
// move down or sideways and back for a move up. Throws RunTimeError (overflow)
// and keeps PauseCount when the speed product is not a finite number.
void Picture1_MouseMove(engine::MotionState& state, int button, int shift, float x, float y);

// A click toggles hand mode, saving the motion when it is entered and putting
// it back when it is left.
void Picture1_Click(engine::MotionState& state);

// A double-click ends the program.
void Picture1_DblClick(WindowEnd& window);

}  // namespace zav::controls
