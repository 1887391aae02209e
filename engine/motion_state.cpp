#include "engine/motion_state.h"

namespace zav::engine {

void SetStartValues(MotionState& state) {
  state.Command = StartCommand;
  state.PauseCount = StartPauseCount;
}

}  // namespace zav::engine
