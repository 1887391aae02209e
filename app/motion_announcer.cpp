#include "app/motion_announcer.h"

namespace zav::app {

void MotionAnnouncer::Announce(const engine::MotionState& state, QObject& area) {
  if (watch_.IsNews(state)) {
    QAccessibleEvent event(&area, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace zav::app
