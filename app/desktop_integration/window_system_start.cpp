#include "app/desktop_integration/window_system_start.h"

#include <QByteArray>
#include <QtGlobal>

#include "app/desktop_integration/wayland_compositor_facts.h"
#include "app/desktop_integration/x11_resources.h"

namespace zav::app {

WindowSystemChoice ChooseWindowSystem() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // The user chose a window system, and not Wayland: nothing the compositor
  // says matters, so it is not asked, and one that never answers cannot
  // keep the window from showing.
  if (!platform.isEmpty() && !platform.startsWith("wayland")) {
    return {};
  }
  const bool xwayland = !qEnvironmentVariableIsEmpty("DISPLAY");
  const CompositorAnswer compositor = AskWaylandCompositor();
  // Qt would wait for a silent compositor for ever. Where the choice was
  // left to the program, it goes on as Qt does where no compositor is
  // there: with X11.
  if (compositor.silent && platform.isEmpty() && xwayland) {
    return {WindowSystem::X11, false};
  }
  return ChooseWindowSystem(compositor.facts, platform.toStdString(), xwayland, AskXftDpi);
}

const char* QtPlatformArgument(WindowSystem system) {
  switch (system) {
    case WindowSystem::X11:
      return "xcb";
    case WindowSystem::Wayland:
      return "wayland;xcb";
    case WindowSystem::QtDecides:
      break;
  }
  return nullptr;
}

void LeaveCaptionBarToCompositor([[maybe_unused]] const WindowSystemChoice& choice) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 3)
  constexpr const char* Variable = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
  if (choice.compositorDrawsCaptionBar && !qEnvironmentVariableIsSet(Variable)) {
    qputenv(Variable, "1");
  }
#endif
}

}  // namespace zav::app
