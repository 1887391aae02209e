#include "app/accessibility/picture_description.h"

#include <QCoreApplication>

#include "engine/crank_angle.h"
#include "engine/motion_mode.h"

namespace zav::app {

QString PictureName() {
  //: What a screen reader calls the engine picture: a drawing of an
  //: opposed-piston engine with the near half cut away to show its inside.
  return QCoreApplication::translate("PictureDescription", "Opposed-piston engine cut-away");
}

// Each motion is a sentence of its own, so that a language can put the angle
// where its grammar wants it. %Ln is the angle, a multiple of 20 from 0 to
// 340, written as the locale writes numbers; its plural forms agree with it.
QString PictureDescription(const engine::MotionState& state) {
  const int angle = engine::CrankAngleDegrees(state.FramePos);
  switch (engine::MotionModeOf(state)) {
    case engine::MotionMode::RunningForward:
      //: What a screen reader says of the engine picture while the engine runs
      //: forward: the crank's angle from outer dead centre. Keep it short: it
      //: is spoken at every change of motion.
      return QCoreApplication::translate("PictureDescription",
                                         "Crank at %Ln degrees, running forward.", nullptr, angle);
    case engine::MotionMode::RunningBackward:
      //: The same while the engine runs backward.
      return QCoreApplication::translate("PictureDescription",
                                         "Crank at %Ln degrees, running backward.", nullptr, angle);
    case engine::MotionMode::Holding:
      //: The same while the engine stands still, between single steps.
      return QCoreApplication::translate("PictureDescription", "Crank at %Ln degrees, holding.",
                                         nullptr, angle);
    case engine::MotionMode::HandMode:
      //: The same in hand mode, where moving the pointer turns the crank.
      return QCoreApplication::translate("PictureDescription",
                                         "Crank at %Ln degrees, in hand mode.", nullptr, angle);
  }
  return {};
}

}  // namespace zav::app
