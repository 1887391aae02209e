#include "app/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "app/picture_area.h"
#include "app/picture_area_accessible.h"
#include "app/zav_window.h"

namespace zav::app {
namespace {

// Qt asks the factory for every object it reads; anything but the window and
// its own picture area gets Qt's usual interface.
QAccessibleInterface* ZavInterface(const QString& /*className*/, QObject* object) {
  if (auto* window = dynamic_cast<ZAV*>(object)) {
    // A plain widget reads as a nameless filler; as a window it is a frame
    // and takes its caption for a name.
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  auto* area = dynamic_cast<PictureArea*>(object);
  auto* window = area != nullptr ? dynamic_cast<ZAV*>(area->parentWidget()) : nullptr;
  if (window != nullptr) {
    return new PictureAreaAccessible(area, window->State());
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(ZavInterface); }

}  // namespace zav::app
