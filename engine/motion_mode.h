#pragma once

#include "engine/motion_state.h"

namespace zav::engine {

// The four ways the engine can be moving, as the operator would name them.
enum class MotionMode { RunningForward, RunningBackward, Holding, HandMode };

// The lasting motion the state stands for. Hand mode wins over the motion it
// interrupted. A one-pass command that a handler wrote and the loop has not
// applied yet counts as the motion it leads to: the next pass, at most one
// pause away, makes it so, and the motion it replaced can no longer be read
// from the state (from the start run and from a hold alike a step key
// leaves the engine holding).
MotionMode MotionModeOf(const MotionState& state);

}  // namespace zav::engine
