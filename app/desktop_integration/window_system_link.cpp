#include "app/desktop_integration/window_system_link.h"

#include <QGuiApplication>
#include <QWindow>

#include <utility>

#include "app/desktop_integration/x11_frame_extents.h"

namespace zav::app {

WindowSystemLink::WindowSystemLink(QWindow& window, std::function<void()> destroyed) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    // Asked while the window is made but not yet shown: the window manager
    // can tell the frame it will add before the window is ever seen.
    frame_ = RequestFrameExtents(window);
    destroyWatch_ = std::make_unique<X11DestroyWatch>(window.winId(), std::move(destroyed));
  }
}

}  // namespace zav::app
