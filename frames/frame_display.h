#pragma once

class QImage;

namespace zav::frames {

// The window operations that loading and showing frames use.
class FrameDisplay {
 public:
  virtual ~FrameDisplay() = default;
  // The picture area shows `picture` from now on; it keeps a shared
  // reference and neither decodes nor copies the pixels.
  virtual void ShowPicture(const QImage& picture) = 0;
  // Handles every pending window event once, without waiting.
  virtual void PumpEvents() = 0;
};

}  // namespace zav::frames
