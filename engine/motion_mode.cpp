#include "engine/motion_mode.h"

#include "engine/command.h"

namespace zav::engine {

MotionMode MotionModeOf(const MotionState& state) {
  if (state.HandMode != 0) {
    return MotionMode::HandMode;
  }
  switch (state.Command) {
    case CmdRunReverse:
      return MotionMode::RunningBackward;
    case CmdRunForward:
      return MotionMode::RunningForward;
    case CmdRun:
      return state.ReverseRun == 1 ? MotionMode::RunningBackward : MotionMode::RunningForward;
    default:  // a hold, or a step that ends in one
      return MotionMode::Holding;
  }
}

}  // namespace zav::engine
