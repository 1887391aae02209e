#pragma once

#include <string>
#include <vector>

#include "engine/motion_state.h"

namespace zav::controls {

// Plays the loop and the handlers together, as the window would: the events
// of one pause are handled by the real handlers between two passes.
//
// An event list is a string of space-separated tokens:
//   key:C      the character C typed ("key:space" for " ", "key:27" for a code)
//   move:X,Y   a pointer move to picture-area units X, Y
//   click      a click
//   dblclick   a double-click
// Returns the frames shown by the passes as "3 2 1", followed by " END" if
// a handler ended the program (no pass runs afterwards).
class MotionScript {
 public:
  // The state after loading: frame `frame` on display, the start values set.
  explicit MotionScript(int frame);

  // Starts again from the created window (all zero), handles the events of
  // the seventeen pumps of loading (all given as one list) and then sets the
  // start values, as the activation does, unless a handler ended the program.
  MotionScript& Loading(const std::string& events);

  // Runs `passes` passes; `pauses[i]` are the events handled in the pause
  // before pass i (the pause that follows the frame already on display).
  std::string Play(const std::vector<std::string>& pauses, int passes);

  engine::MotionState state;

 private:
  bool Handle(const std::string& events);  // false once the program ended
  bool ended_ = false;
};

}  // namespace zav::controls
