#pragma once

#include <cstdint>

namespace zav::engine {

// What the animation loop needs from the window: put a frame on screen and
// handle the pending window events once, without waiting.
class LoopDriver {
 public:
  virtual ~LoopDriver() = default;
  virtual void ShowFrame(int index) = 0;
  virtual void PumpEvents() = 0;
  // Answers the pending requests that are no window input and need not wait
  // for the next PumpEvents, such as an assistive technology's queries,
  // without waiting. A pause calls it every RequestInterval while it counts;
  // it must not run an input handler, since those act between two frames.
  virtual void AnswerRequests() {}
  // Makes the counting passes of a pause: SpinCountingPasses, answering the
  // requests on the way. A driver that plays the loop off screen, as the
  // tests of the handlers and the loop together do, notes the count in
  // place of waiting it out, so that a pass at the start speed costs no
  // tenth of a second there.
  virtual void CountPasses(std::int64_t passes);
};

}  // namespace zav::engine
