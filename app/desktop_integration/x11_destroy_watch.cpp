#include "app/desktop_integration/x11_destroy_watch.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <utility>

namespace zav::app {

X11DestroyWatch::X11DestroyWatch(WId window, std::function<void()> destroyed)
    : window_(window), destroyed_(std::move(destroyed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11DestroyWatch::~X11DestroyWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool X11DestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") {
    return false;
  }
  // Compared whole: an event another client sent has the top bit set, and
  // a forged notice destroys nothing.
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if (event->response_type != XCB_DESTROY_NOTIFY) {
    return false;
  }
  const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
  if (destroy->window == window_) {
    destroyed_();
  }
  return false;
}

}  // namespace zav::app
