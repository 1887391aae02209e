#pragma once

#include "engine/motion_state.h"

class QWidget;

namespace zav::app {

// The window as assistive technology reads it: a frame named by its
// caption, holding the picture area Picture1, whose description tells the
// window's motion state. The accessibility layer knows the window by this
// alone, so that it does not depend on the window it describes.
class MotionWindow {
 public:
  virtual ~MotionWindow() = default;
  virtual QWidget& Picture1() = 0;
  virtual const engine::MotionState& State() const = 0;
};

}  // namespace zav::app
