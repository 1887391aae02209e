#include "controls/pointer.h"

#include <cmath>

#include "engine/command.h"
#include "engine/run_time_error.h"

namespace zav::controls {

void Picture1_MouseMove(engine::MotionState& state, int /*button*/, int /*shift*/, float x,
                        float y) {
  if (state.HandMode == 0) {
    const float count = (x * SpeedFactor) * y;
    if (!std::isfinite(count)) {
      throw engine::Overflow();
    }
    state.PauseCount = count;
  }
  if (state.HandMode != 0) {
    state.PauseCount = HandModePauseCount;
    state.Command = y >= state.LastPointerY ? engine::CmdStepForward : engine::CmdStepBack;
    state.LastPointerY = y;
  }
}

void Picture1_Click(engine::MotionState& state) {
  if (state.HandMode == 0) {
    state.SavedCommand = state.Command;
    state.SavedForwardRun = state.ForwardRun;
    state.SavedReverseRun = state.ReverseRun;
  }
  state.HandMode = (state.HandMode + 1) % 2;
  if (state.HandMode == 0) {
    state.Command = state.SavedCommand;
    state.ForwardRun = state.SavedForwardRun;
    state.ReverseRun = state.SavedReverseRun;
  }
}

void Picture1_DblClick(WindowEnd& window) {
  window.Cls();
  window.EndProgram();
}

}  // namespace zav::controls
