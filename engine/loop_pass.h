#pragma once

#include "engine/loop_driver.h"
#include "engine/motion_state.h"

namespace zav::engine {

// Applies the command in force to FramePos (the six rules of one pass, each
// on the value the one before left) and turns a one-pass command into a
// lasting motion.
void MoveFrame(MotionState& state);

// One whole pass: MoveFrame, show the frame, then Pause.
void RunPass(MotionState& state, LoopDriver& driver);

// Passes for ever; the program ends from a handler inside a Pause.
[[noreturn]] void RunLoop(MotionState& state, LoopDriver& driver);

}  // namespace zav::engine
