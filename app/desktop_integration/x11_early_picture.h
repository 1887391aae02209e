#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <xcb/xcb.h>

#include <memory>

namespace zav::app {

// What the X server tells, before Qt starts, of where the window will open:
// the primary monitor, the part of it that panels leave free, and the frame
// the window manager puts around a window. In pixels, which are Qt's at a
// scale of 1.
struct EarlyScreen {
  QRect geometry;
  QRect available;
  QMargins frame;
};

// A picture put on an X11 screen through a connection of the program's
// own, before Qt has started: Qt takes about as long to start as a plain
// picture viewer takes to show its picture. It stands above every window,
// where the window will show the same picture; no window manager manages
// it, nothing names it, and it goes when this goes (see TakeAwayAfterQt).
// Free of Qt's application object: it may be made and dropped on any
// thread while Qt starts.
class X11EarlyPicture {
 public:
  // Connects to the X server and readies a picture of `size`, where Qt will
  // run on X11 at a scale of 1 on a 24-bit true-colour screen; null
  // otherwise, or where the server cannot tell the monitor.
  static std::unique_ptr<X11EarlyPicture> Ready(QSize size);
  X11EarlyPicture(const X11EarlyPicture&) = delete;
  X11EarlyPicture& operator=(const X11EarlyPicture&) = delete;
  ~X11EarlyPicture();

  const EarlyScreen& Screen() const { return screen_; }

  // Shows `picture` (of the size readied, 32-bit) with its top-left corner
  // at `topLeft` on the screen.
  void Show(const QImage& picture, QPoint topLeft);

 private:
  X11EarlyPicture(xcb_connection_t* connection, const xcb_screen_t& screen, QSize size);

  xcb_connection_t* connection_;
  const xcb_screen_t& xScreen_;
  QSize size_;
  xcb_window_t window_;
  EarlyScreen screen_;
};

// Takes `picture` away (if any) once the X server has done all that Qt has
// asked of it until now, the window's own first picture among it: a round
// trip on Qt's connection first, since the two connections' requests are
// done in no set order. On Qt's thread.
void TakeAwayAfterQt(std::unique_ptr<X11EarlyPicture>& picture);

}  // namespace zav::app
