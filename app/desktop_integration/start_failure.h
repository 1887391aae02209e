#pragma once

#include <string>
#include <vector>

namespace zav::app {

// What Qt reported while it tried to reach the window system, and the
// variables that named it.
struct StartReport {
  // Qt's and libwayland's, in order, the fatal one last.
  std::vector<std::string> messages;
  std::string platform;        // QT_QPA_PLATFORM
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// Why one window system that Qt tried did not start.
enum class StartFailureCause {
  NoSuchWindowSystem,  // Qt has no plugin of that name
  DisplayNotSet,       // X11 with DISPLAY unset
  NoXDisplay,          // no X server at DISPLAY
  NoCompositor,        // no Wayland compositor at the socket
  WindowSystemFailed,  // a plugin failed for a reason not known here
  NotKnown,            // Qt said something not known here
};

// One cause, with the names it concerns, as the program's line tells it.
struct StartFailureReason {
  StartFailureCause cause;
  // The window system's name (NoSuchWindowSystem, WindowSystemFailed), the
  // X11 display (NoXDisplay) or the Wayland socket (NoCompositor).
  std::string name;
  // QT_QPA_PLATFORM (NoSuchWindowSystem), the system's reason, libwayland's
  // where it gave one (NoCompositor), or the first line of Qt's fatal
  // message (NotKnown).
  std::string detail;

  bool operator==(const StartFailureReason&) const = default;
};

// Why Qt could not start: each window system Qt tried and what stopped it,
// in the order tried. Where Qt says something this does not know, one
// reason, NotKnown, with Qt's first line. Nothing when Qt said nothing.
std::vector<StartFailureReason> StartFailureReasons(const StartReport& report);

// Whether StartFailureReasons reads `message`, which Qt or libwayland gave
// while Qt started: one it does not read is better shown as it is.
bool ReadsAsStartFailure(const std::string& message);

}  // namespace zav::app
