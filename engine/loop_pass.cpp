#include "engine/loop_pass.h"

#include "engine/command.h"
#include "engine/pause.h"

namespace zav::engine {
namespace {

// Every operand is kept non-negative, so % gives the frame index directly.
int Wrap(int position) { return position % FrameCount; }

}  // namespace

void MoveFrame(MotionState& s) {
  if (s.Command == CmdRunReverse) {
    s.FramePos = Wrap(s.FramePos + FrameCount - 1);
    s.ForwardRun = 0;
    s.ReverseRun = 1;
    s.Command = CmdRun;
  }
  if (s.Command == CmdRunForward) {
    s.FramePos = Wrap(s.FramePos + 1);
    s.ReverseRun = 0;
    s.ForwardRun = 1;
    s.Command = CmdRun;
  }
  if (s.Command == CmdStepBack) {
    s.FramePos = Wrap(s.FramePos + FrameCount - 1 + s.ReverseRun + s.ForwardRun);
    s.ForwardRun = 0;
    s.ReverseRun = 0;
    s.Command = CmdHold;
  }
  if (s.Command == CmdStepForward) {
    s.FramePos = Wrap(s.FramePos + FrameCount + 1 - s.ReverseRun - s.ForwardRun);
    s.ForwardRun = 0;
    s.ReverseRun = 0;
    s.Command = CmdHold;
  }
  if (s.Command != CmdHold && s.ReverseRun == 0) {
    s.FramePos = Wrap(s.FramePos + s.Command);
  }
  if (s.ReverseRun == 1) {
    s.FramePos = Wrap(s.FramePos + FrameCount - 1);
  }
}

void RunPass(MotionState& state, LoopDriver& driver) {
  MoveFrame(state);
  driver.ShowFrame(state.FramePos);
  Pause(state.PauseCount, driver);
}

void RunLoop(MotionState& state, LoopDriver& driver) {
  for (;;) {
    RunPass(state, driver);
  }
}

}  // namespace zav::engine
