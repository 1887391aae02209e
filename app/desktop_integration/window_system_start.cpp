#include "app/desktop_integration/window_system_start.h"

#include <QByteArray>
#include <QtGlobal>

#include "app/desktop_integration/wayland_compositor_facts.h"

namespace zav::app {

WindowSystemChoice ChooseWindowSystem() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // The user chose a window system, and not Wayland: nothing the compositor
  // says matters, so it is not asked, and one that never answers cannot
  // keep the window from showing. Where the user chose Wayland, the answer
  // still says who draws the caption bar; the look is bounded all the same.
  if (!platform.isEmpty() && !platform.startsWith("wayland")) {
    return {};
  }
  const CompositorAnswer compositor = AskWaylandCompositor();
  // Qt would wait for a silent compositor for ever. Where the choice was
  // left to the program, it goes on as Qt does where no compositor is
  // there: with X11, through XWayland.
  if (compositor.silent && platform.isEmpty() && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    return {WindowSystem::X11, CaptionBar::WindowSystem};
  }
  return ChooseWindowSystem(compositor.facts, platform.toStdString());
}

const char* QtPlatformArgument(WindowSystem system) {
  switch (system) {
    case WindowSystem::Wayland:
      return "wayland;xcb";
    case WindowSystem::X11:
      return "xcb";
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
