#include "app/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "app/accessibility/motion_window.h"
#include "app/accessibility/picture_area_accessible.h"
#include "app/accessibility/usage_description.h"

namespace zav::app {
namespace {

// The window as a frame: a plain widget reads as a nameless filler, a window
// takes its caption for a name. Its description tells how to use it, in
// words, where the caption has signs.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description) {
      return UsageDescription();
    }
    return QAccessibleWidget::text(kind);
  }
};

// Qt asks the factory for every object it reads; anything but the window and
// its own picture area gets Qt's usual interface.
QAccessibleInterface* ZavInterface(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (dynamic_cast<MotionWindow*>(widget) != nullptr) {
    return new WindowAccessible(widget);
  }
  auto* window = dynamic_cast<MotionWindow*>(widget->parentWidget());
  if (window != nullptr && widget == &window->Picture1()) {
    return new PictureAreaAccessible(widget, window->State());
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(ZavInterface); }

}  // namespace zav::app
