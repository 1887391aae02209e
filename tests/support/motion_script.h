#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop_driver.h"
#include "engine/motion_state.h"

namespace zav::controls {

// Plays the loop's own pass (engine::RunPass) with the real handlers, as
// the window does: the script is the loop's driver, and the events of each
// pause are handled by the handlers in that pause's event-pump pass,
// between two passes.
//
// An event list is a string of space-separated tokens:
//   key:C      the character C typed ("key:space" for " ", "key:27" for a code)
//   move:X,Y   a pointer move to picture-area units X, Y
//   click      a click
//   dblclick   a double-click
class MotionScript : public engine::LoopDriver {
 public:
  // The state after loading: frame `frame` on display, the start values set.
  explicit MotionScript(int frame);

  // Starts again from the created window (all zero), handles the events of
  // the seventeen pumps of loading (all given as one list) and then sets the
  // start values, as the activation does, unless a handler ended the program.
  MotionScript& Loading(const std::string& events);

  // Plays the pause that follows the frame on display and then `passes`
  // passes, each with its own pause: `pauses[0]` are the events of that
  // first pause, `pauses[i]` those of the pause after pass i. Returns the
  // frames the passes showed as "3 2 1", followed by "END" if a handler
  // ended the program (no pass runs afterwards).
  std::string Play(const std::vector<std::string>& pauses, int passes);

  engine::MotionState state;
  // Called with the state as each pass shows its frame, where the window
  // tells assistive technology of the pass.
  std::function<void(const engine::MotionState&)> onShown;
  // The counting passes of each pause played, in order.
  std::vector<std::int64_t> counted;

  // LoopDriver: the frame is noted, the counting passes too, without the
  // wait, and the event-pump pass handles the next pause's events.
  void ShowFrame(int index) override;
  void PumpEvents() override;
  void CountPasses(std::int64_t passes) override;

 private:
  void Handle(const std::string& events);

  std::vector<std::string> shown_;
  const std::vector<std::string>* pauses_ = nullptr;
  std::size_t nextPause_ = 0;
  bool ended_ = false;
};

}  // namespace zav::controls
