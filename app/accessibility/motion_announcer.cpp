#include "app/accessibility/motion_announcer.h"

#include "app/accessibility/accessibility_bus.h"

namespace zav::app {

void MotionAnnouncer::Announce(const engine::MotionState& state, QObject& area) {
  if (watch_.IsNews(state)) {
    AnnounceDescriptionChange(area);
  }
}

}  // namespace zav::app
