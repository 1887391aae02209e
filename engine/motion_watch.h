#pragma once

#include <optional>

#include "engine/motion_mode.h"
#include "engine/motion_state.h"

namespace zav::engine {

// Picks the passes of the loop that a screen reader should hear of: a change
// of the motion mode, and each frame a step shows while the engine holds.
// Not the frames of a run: ten or thousands a second would drown the user.
class MotionWatch {
 public:
  // Called with the state after a pass; true when that pass is news. The
  // first pass watched is: the listener has heard nothing yet.
  bool IsNews(const MotionState& state);

 private:
  struct Seen {
    int frame;
    MotionMode mode;
  };
  std::optional<Seen> last_;
};

}  // namespace zav::engine
