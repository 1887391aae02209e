#include "app/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "app/accessibility/motion_window.h"
#include "app/accessibility/picture_area_accessible.h"

namespace zav::app {
namespace {

// Qt asks the factory for every object it reads; anything but the window and
// its own picture area gets Qt's usual interface.
QAccessibleInterface* ZavInterface(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (dynamic_cast<MotionWindow*>(widget) != nullptr) {
    // A plain widget reads as a nameless filler; as a window it is a frame
    // and takes its caption for a name.
    return new QAccessibleWidget(widget, QAccessible::Window);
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
