#pragma once

#include <memory>
#include <thread>

#include "app/desktop_integration/x11_early_picture.h"

namespace zav::app {

// Puts the first frame on the screen before Qt starts, where the window
// will show it once it opens, centred as it will be (on X11 at a scale of 1;
// elsewhere, or should anything fail, nothing). The picture stays until
// what this returns goes.
std::unique_ptr<X11EarlyPicture> ShowFirstFrameEarly();

// The same on a thread of its own, while Qt starts on the other processor.
class EarlyFirstFrame {
 public:
  EarlyFirstFrame();
  EarlyFirstFrame(const EarlyFirstFrame&) = delete;
  EarlyFirstFrame& operator=(const EarlyFirstFrame&) = delete;
  ~EarlyFirstFrame() = default;

  // Waits until the thread has ended, and hands the picture over. The
  // thread's memory, its stack among it, then goes to the threads that come
  // after it.
  std::unique_ptr<X11EarlyPicture> Shown();

 private:
  std::unique_ptr<X11EarlyPicture> picture_;
  std::jthread thread_;
};

}  // namespace zav::app
