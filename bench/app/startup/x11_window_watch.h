#pragma once

#include <xcb/xcb.h>

#include <QPoint>

#include <optional>
#include <string>

#include "bench/app/startup/first_picture_watch.h"
#include "bench/app/startup/picture_rows.h"

namespace zav::bench {

// X11: the started program's own window, found by the first top-level
// window that maps once the watch is made, and its probe row read from the
// screen every millisecond. Under a window manager the top-level window is
// the frame it wraps the client in, which maps when the client shows.
class X11WindowWatch : public FirstPictureWatch {
 public:
  // `rowInClient`: where the probe row starts in the client window, in
  // device pixels. Throws if the X server cannot be reached.
  X11WindowWatch(const std::string& display, QPoint rowInClient, const PictureRows& pictures);
  // Waits, up to 10 s, until the window it found is gone: the program has
  // been ended by then, and the next start must not find this picture.
  ~X11WindowWatch() override;
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;

  std::optional<double> MsToFirstPicture(Clock::time_point start) override;

 private:
  // Takes the first window mapped among the events come so far, if any.
  void FindWindow();
  // The client window in `topLevel`: itself, or the window inside a
  // window manager's frame that carries WM_CLASS.
  xcb_window_t ClientOf(xcb_window_t topLevel) const;
  bool HasClass(xcb_window_t window) const;
  bool Exists(xcb_window_t window) const;
  bool RowShows() const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t topLevel_ = XCB_WINDOW_NONE;
  xcb_window_t client_ = XCB_WINDOW_NONE;
  QPoint rowInClient_;
  const PictureRows& pictures_;
};

}  // namespace zav::bench
