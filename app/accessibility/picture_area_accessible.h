#pragma once

#include <QAccessibleWidget>

#include "engine/motion_state.h"

namespace zav::app {

// Picture1 as assistive technology reads it: an animation called PictureName()
// whose description tells the crank angle on display and the motion. The
// description is made from the window's motion state each time it is asked
// for, never ahead: the loop does nothing for it.
class PictureAreaAccessible : public QAccessibleWidget {
 public:
  PictureAreaAccessible(QWidget* area, const engine::MotionState& state);

  QString text(QAccessible::Text kind) const override;
  // On screen: the part of the area inside its window, where the picture
  // shows; most of the area's height lies below the window, unseen.
  QRect rect() const override;

 private:
  const engine::MotionState* state_;
};

}  // namespace zav::app
