#pragma once

#include <optional>
#include <string>

namespace zav::app {

// The window system whose connection was lost, and where it was: the
// Wayland socket or the X11 display.
struct ConnectionLoss {
  enum class System { Wayland, X11 };
  System system;
  std::string where;

  bool operator==(const ConnectionLoss&) const = default;
};

// When the window system goes away while the program runs (the compositor
// or the X server ends), Qt says so in its own words and ends the program
// with status 1. This tells from Qt's message what was lost and where, for
// the one line the program says instead; nothing for any other message.
// `display` and `waylandDisplay` are DISPLAY and WAYLAND_DISPLAY.
// `x11Broken` tells that the X connection has already failed: whatever Qt
// says then follows from the loss (an icon it can no longer send), even
// before its own words about it, and the loss is the line.
std::optional<ConnectionLoss> ConnectionLossOf(const std::string& message,
                                               const std::string& display,
                                               const std::string& waylandDisplay, bool x11Broken);

}  // namespace zav::app
