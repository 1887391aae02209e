#include "app/accessibility/picture_area_accessible.h"

#include <QWidget>

#include "app/accessibility/picture_description.h"

namespace zav::app {

PictureAreaAccessible::PictureAreaAccessible(QWidget* area, const engine::MotionState& state)
    : QAccessibleWidget(area, QAccessible::Animation), state_(&state) {}

QRect PictureAreaAccessible::rect() const {
  const QWidget& area = *widget();
  QRect visible = area.rect();
  if (const QWidget* window = area.parentWidget()) {
    visible &= QRect(area.mapFrom(window, QPoint(0, 0)), window->size());
  }
  return {area.mapToGlobal(visible.topLeft()), visible.size()};
}

QString PictureAreaAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      return PictureName();
    case QAccessible::Description:
      return PictureDescription(*state_);
    default:
      return QAccessibleWidget::text(kind);
  }
}

}  // namespace zav::app
