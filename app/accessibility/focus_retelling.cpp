#include "app/accessibility/focus_retelling.h"

#include <utility>

namespace zav::app {

void FocusRetelling::TellQt(QWidget& area) {
  // Qt's bridge tells a window's activation from the window system's own
  // event, or from this change of its active state.
  if (area.window()->isActiveWindow()) {
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activation(area.window(), active);
    QAccessible::updateAccessibility(&activation);
  }
  QAccessibleEvent focus(&area, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

FocusRetelling::FocusRetelling(QWidget& area, Teller tell) : area_(area), tell_(std::move(tell)) {
  QAccessible::installActivationObserver(this);
}

FocusRetelling::~FocusRetelling() { QAccessible::removeActivationObserver(this); }

void FocusRetelling::accessibilityActiveChanged(bool active) { owed_ = active && area_.hasFocus(); }

void FocusRetelling::Retell() {
  owed_ = false;
  if (area_.hasFocus()) {
    tell_(area_);
  }
}

}  // namespace zav::app
