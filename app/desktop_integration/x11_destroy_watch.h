#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

namespace zav::app {

// Calls `destroyed` when the X window `window` is destroyed by another
// client (`xdotool windowclose`, a session's clean-up): from then on no
// event of the window's can arrive, and the program would run unseen for
// ever. It is called from the event pump, like any handler.
//
// Only on the xcb platform.
class X11DestroyWatch : public QAbstractNativeEventFilter {
 public:
  X11DestroyWatch(WId window, std::function<void()> destroyed);
  ~X11DestroyWatch() override;
  X11DestroyWatch(const X11DestroyWatch&) = delete;
  X11DestroyWatch& operator=(const X11DestroyWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  WId window_;
  std::function<void()> destroyed_;
};

}  // namespace zav::app
