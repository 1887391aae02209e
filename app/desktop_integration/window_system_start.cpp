#include "app/desktop_integration/window_system_start.h"

#include <QByteArray>
#include <QtGlobal>

#include "app/desktop_integration/wayland_compositor_facts.h"

namespace zav::app {

WindowSystemChoice ChooseWindowSystem() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return ChooseWindowSystem(AskWaylandCompositor(), platform.toStdString());
}

const char* QtPlatformArgument(WindowSystem system) {
  switch (system) {
    case WindowSystem::Wayland:
      return "wayland;xcb";
    case WindowSystem::QtDecides:
      break;
  }
  return nullptr;
}

bool OwnCaptionBarWanted([[maybe_unused]] const WindowSystemChoice& choice) {
#if QT_VERSION < QT_VERSION_CHECK(6, 13, 0)
  return choice.captionBar == CaptionBar::Client;
#else
  return false;
#endif
}

void SwitchOffQtCaptionBar([[maybe_unused]] const WindowSystemChoice& choice) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 3)
  constexpr const char* Variable = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
  const bool drawnElsewhere =
      choice.captionBar == CaptionBar::Compositor || OwnCaptionBarWanted(choice);
  if (drawnElsewhere && !qEnvironmentVariableIsSet(Variable)) {
    qputenv(Variable, "1");
  }
#endif
}

}  // namespace zav::app
