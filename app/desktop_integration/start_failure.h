#pragma once

#include <string>
#include <vector>

namespace zav::app {

// What Qt reported while it tried to reach the window system, and the
// variables that named it.
struct StartReport {
  std::vector<std::string> messages;  // in order, the fatal one last
  std::string platform;               // QT_QPA_PLATFORM
  std::string display;                // DISPLAY
  std::string waylandDisplay;         // WAYLAND_DISPLAY
};

// Why Qt could not start, in one line for the operator: each window system
// Qt tried and what stopped it, in the order tried. Where Qt says something
// this does not know, that no window system started, with Qt's first line.
std::string StartFailureLine(const StartReport& report);

}  // namespace zav::app
