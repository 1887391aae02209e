#include "app/desktop_integration/connection_loss.h"

#include <string_view>

namespace zav::app {
namespace {

// How Qt begins its messages when the connection breaks: Qt 6.4 writes "The
// Wayland connection broke. Did the Wayland compositor die?", later ones
// also "The Wayland connection experienced a fatal error: ..." (the same
// through 6.12), and "The X11 connection broke (error N). Did the X11
// server die?". Whatever Qt writes once the X connection has failed, the
// connection's own error state tells the loss.
constexpr std::string_view WaylandLost = "The Wayland connection ";
constexpr std::string_view X11Lost = "The X11 connection broke";

}  // namespace

std::optional<ConnectionLoss> ConnectionLossOf(const std::string& message,
                                               const std::string& display,
                                               const std::string& waylandDisplay, bool x11Broken) {
  if (message.starts_with(WaylandLost)) {
    // libwayland's default where WAYLAND_DISPLAY is not set.
    return ConnectionLoss{ConnectionLoss::System::Wayland,
                          waylandDisplay.empty() ? "wayland-0" : waylandDisplay};
  }
  if (x11Broken || message.starts_with(X11Lost)) {
    return ConnectionLoss{ConnectionLoss::System::X11, display};
  }
  return std::nullopt;
}

}  // namespace zav::app
