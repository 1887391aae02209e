#pragma once

#include <QMargins>

#include <functional>
#include <memory>

#include "app/desktop_integration/x11_destroy_watch.h"

class QWindow;

namespace zav::app {

// What the window system tells of the window and does to it beyond what Qt
// reports, for whichever window system Qt runs on: the frame the window
// manager will put around the window, so that the window can open in its
// place, and another client destroying the window. On X11 both are asked
// of the X server; elsewhere no frame is known before the window shows and
// no other client can destroy it, so the frame is empty and nothing is
// watched.
class WindowSystemLink {
 public:
  // `window` must be created and not yet shown. `destroyed` is called from
  // the event pump, like any handler.
  WindowSystemLink(QWindow& window, std::function<void()> destroyed);

  // In device pixels, caption bar included; empty without a window manager
  // or with one that does not tell.
  QMargins Frame() const { return frame_; }

 private:
  QMargins frame_;
  std::unique_ptr<X11DestroyWatch> destroyWatch_;
};

}  // namespace zav::app
