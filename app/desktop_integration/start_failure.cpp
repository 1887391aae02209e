#include "app/desktop_integration/start_failure.h"

#include <optional>
#include <string_view>

namespace zav::app {
namespace {

// Qt's words, as Qt 6.4 writes them (and still 6.12). Where a Qt words them
// otherwise, the line says in the program's own words that no window system
// started, with Qt's first line for the reason.
constexpr std::string_view NoSuchPlugin = "Could not find the Qt platform plugin \"";
constexpr std::string_view PluginFailed = "Could not load the Qt platform plugin \"";
constexpr std::string_view NoXDisplay = "could not connect to display";
constexpr std::string_view NoCompositor = "Failed to create wl_display (";

// The text after `prefix` up to `end`, if `message` starts with `prefix`.
std::optional<std::string> After(const std::string& message, std::string_view prefix,
                                 char end) {
  if (!message.starts_with(prefix)) {
    return std::nullopt;
  }
  const std::string rest = message.substr(prefix.size());
  return rest.substr(0, rest.find(end));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string NoXDisplayReason(const std::string& display) {
  return display.empty() ? "cannot open an X11 display: DISPLAY is not set"
                         : "cannot open the X11 display " + Quoted(display);
}

// libwayland's default where WAYLAND_DISPLAY is not set.
std::string NoCompositorReason(const std::string& waylandDisplay, const std::string& why) {
  const std::string socket = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
  return "cannot connect to a Wayland compositor at " + Quoted(socket) + " (" + why + ")";
}

std::string NoSuchPluginReason(const std::string& name, const std::string& platform) {
  return "Qt has no window system " + Quoted(name) + " (QT_QPA_PLATFORM=" + Quoted(platform) +
         "; xcb is X11, wayland is Wayland)";
}

// For a cause not known here: the first line of Qt's fatal message.
std::string UnknownCause(const std::string& message) {
  return "cannot start a window system: " + message.substr(0, message.find('\n'));
}

}  // namespace

std::string StartFailureLine(const StartReport& report) {
  std::string reasons;
  std::string pending;  // the cause of the attempt now under way
  const auto add = [&reasons](const std::string& reason) {
    reasons += (reasons.empty() ? "" : "; ") + reason;
  };
  for (const std::string& message : report.messages) {
    if (const auto name = After(message, NoSuchPlugin, '"')) {
      add(NoSuchPluginReason(*name, report.platform));
    } else if (message.starts_with(NoXDisplay)) {
      pending = NoXDisplayReason(report.display);
    } else if (const auto why = After(message, NoCompositor, ')')) {
      pending = NoCompositorReason(report.waylandDisplay, *why);
    } else if (const auto failed = After(message, PluginFailed, '"')) {
      add(pending.empty() ? "Qt could not start the window system " + Quoted(*failed) : pending);
      pending.clear();
    }
  }
  if (reasons.empty() && !report.messages.empty()) {
    reasons = UnknownCause(report.messages.back());
  }
  return "zav: " + reasons;
}

}  // namespace zav::app
