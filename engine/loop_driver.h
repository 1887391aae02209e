#pragma once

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
};

}  // namespace zav::engine
