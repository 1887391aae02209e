#include "controls/key_press.h"

#include "engine/command.h"

namespace zav::controls {

void Picture1_KeyPress(engine::MotionState& state, WindowEnd& window, std::int16_t keyAscii) {
  if (keyAscii == KeyEscape) {
    window.Cls();
    window.EndProgram();
  }
  switch (keyAscii) {
    case '-':
      state.Command = engine::CmdRunReverse;
      break;
    case '+':
    case ',':
      state.Command = engine::CmdRunForward;
      break;
    case '/':
      state.Command = engine::CmdStepBack;
      break;
    case '*':
    case ' ':
    case '.':
      state.Command = engine::CmdStepForward;
      break;
    default:
      break;
  }
}

}  // namespace zav::controls
