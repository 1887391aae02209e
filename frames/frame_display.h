#pragma once

namespace zav::frames {

// The window operations that loading and showing frames use. Picture is the
// front end's own handle to a decoded picture.
template <class Picture>
class FrameDisplay {
 public:
  virtual ~FrameDisplay() = default;
  // The picture area shows `picture` from now on; it keeps a shared
  // reference and neither decodes nor copies the pixels.
  virtual void ShowPicture(const Picture& picture) = 0;
  // Handles every pending window event once, without waiting.
  virtual void PumpEvents() = 0;
};

}  // namespace zav::frames
