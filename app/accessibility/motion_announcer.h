#pragma once

#include <QAccessible>
#include <QObject>

#include "engine/motion_state.h"
#include "engine/motion_watch.h"

namespace zav::app {

// Tells a listening assistive technology of the passes engine::MotionWatch picks,
// as a change of the picture area's description that carries the new text,
// which a screen reader speaks.
class MotionAnnouncer {
 public:
  // Called after each pass with the picture area. With no assistive
  // technology listening, Qt's answer that none is active is all it costs.
  void PassShown(const engine::MotionState& state, QObject& area) {
    if (QAccessible::isActive()) {
      Announce(state, area);
    }
  }

 private:
  void Announce(const engine::MotionState& state, QObject& area);

  engine::MotionWatch watch_;
};

}  // namespace zav::app
