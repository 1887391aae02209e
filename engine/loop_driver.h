#pragma once

namespace zav::engine {

// What the animation loop needs from the window: put a frame on screen and
// handle the pending window events once, without waiting.
class LoopDriver {
 public:
  virtual ~LoopDriver() = default;
  virtual void ShowFrame(int index) = 0;
  virtual void PumpEvents() = 0;
};

}  // namespace zav::engine
