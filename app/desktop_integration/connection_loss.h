#pragma once

#include <optional>
#include <string>

namespace zav::app {

// When the window system goes away while the program runs (the compositor
// or the X server ends), Qt says so in its own words and ends the program
// with status 1. This is the one line the program says instead: what was
// lost and where, in the program's own form. None for any other message.
// `display` and `waylandDisplay` are DISPLAY and WAYLAND_DISPLAY.
// `x11Broken` tells that the X connection has already failed: whatever Qt
// says then follows from the loss (an icon it can no longer send), even
// before its own words about it, and the loss is the line.
std::optional<std::string> ConnectionLossLine(const std::string& message,
                                              const std::string& display,
                                              const std::string& waylandDisplay,
                                              bool x11Broken);

}  // namespace zav::app
