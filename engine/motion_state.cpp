#include "engine/motion_state.h"

#include "engine/command.h"

namespace zav::engine {

void SetStartValues(MotionState& state) {
  state.Command = CmdRun;
  state.PauseCount = StartPauseCount;
}

}  // namespace zav::engine
