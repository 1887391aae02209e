#pragma once

#include <optional>
#include <string>

namespace zav::app {

// When the window system goes away while the program runs (the compositor
// or the X server ends), Qt says so in its own words and ends the program
// with status 1. This is the one line the program says instead: what was
// lost and where, in the program's own form. None for any other message.
// `display` and `waylandDisplay` are DISPLAY and WAYLAND_DISPLAY.
std::optional<std::string> ConnectionLossLine(const std::string& message,
                                              const std::string& display,
                                              const std::string& waylandDisplay);

}  // namespace zav::app
