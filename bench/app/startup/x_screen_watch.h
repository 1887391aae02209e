#pragma once

#include <xcb/xcb.h>

#include <QPoint>
#include <QRect>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zav::bench {

// An X server's screen seen from a connection of the probe's own: when a
// top-level window maps, which client window it holds, where that lies and
// what a row of the screen shows.
//
// Maps are seen as the server reports them: a thread waits on the root
// window's MapNotify events and notes the steady clock as each arrives, so
// their times are good to well under a millisecond. A window manager maps
// the frame it wraps a client in, which is when the client shows.
class XScreenWatch {
 public:
  using Clock = std::chrono::steady_clock;

  explicit XScreenWatch(const std::string& display);
  ~XScreenWatch();  // stops the thread
  XScreenWatch(const XScreenWatch&) = delete;
  XScreenWatch& operator=(const XScreenWatch&) = delete;

  struct Map {
    xcb_window_t window = 0;
    Clock::time_point time;
    // Set by its client to pass by the window manager: not a window it
    // manages, but a picture shown ahead of one, a menu or a tooltip.
    bool overrideRedirect = false;
  };
  // The first top-level window mapped at or after `since` that is not
  // overriding redirection, waiting up to `timeout` for one.
  std::optional<Map> FirstMapSince(Clock::time_point since, std::chrono::milliseconds timeout);
  // The windows overriding redirection mapped at or after `since`, so far.
  std::vector<Map> OverrideRedirectMapsSince(Clock::time_point since);

  // The client window in `topLevel`: itself, or under a window manager the
  // window inside its frame that carries WM_CLASS.
  xcb_window_t ClientOf(xcb_window_t topLevel) const;
  // Where the window's top-left pixel lies on the screen; nothing once it
  // is gone.
  std::optional<QPoint> Origin(xcb_window_t window) const;
  bool Exists(xcb_window_t window) const;
  // What the screen shows in `area`, 32-bit pixels blue first, row after
  // row; empty if the server refuses (part of it off screen).
  std::vector<std::uint8_t> Grab(QRect area) const;

 private:
  void WatchMaps();
  bool HasClass(xcb_window_t window) const;

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_window_t stopWindow_ = 0;
  std::mutex mapsMutex_;
  std::vector<Map> maps_;
  std::thread thread_;
};

}  // namespace zav::bench
