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
// How libwayland begins what it says of a connection it could not make (an
// unset XDG_RUNTIME_DIR, a socket path too long), which Qt then reports
// only as errno's words.
constexpr std::string_view WaylandError = "error: ";

// The text after `prefix` up to `end`, if `message` starts with `prefix`.
std::optional<std::string> After(const std::string& message, std::string_view prefix, char end) {
  if (!message.starts_with(prefix)) {
    return std::nullopt;
  }
  const std::string rest = message.substr(prefix.size());
  return rest.substr(0, rest.find(end));
}

StartFailureReason NoXDisplayReason(const std::string& display) {
  if (display.empty()) {
    return {StartFailureCause::DisplayNotSet, "", ""};
  }
  return {StartFailureCause::NoXDisplay, display, ""};
}

// libwayland's default where WAYLAND_DISPLAY is not set.
StartFailureReason NoCompositorReason(const std::string& waylandDisplay, const std::string& why) {
  return {StartFailureCause::NoCompositor, waylandDisplay.empty() ? "wayland-0" : waylandDisplay,
          why};
}

// libwayland's words, without the prefix, the full stop and the line's end.
std::string WaylandCause(const std::string& message) {
  std::string cause = message.substr(WaylandError.size());
  while (!cause.empty() && (cause.back() == '\n' || cause.back() == '.')) {
    cause.pop_back();
  }
  return cause;
}

}  // namespace

bool ReadsAsStartFailure(const std::string& message) {
  return message.starts_with(NoSuchPlugin) || message.starts_with(PluginFailed) ||
         message.starts_with(NoXDisplay) || message.starts_with(NoCompositor) ||
         message.starts_with(WaylandError);
}

std::vector<StartFailureReason> StartFailureReasons(const StartReport& report) {
  std::vector<StartFailureReason> reasons;
  std::optional<StartFailureReason> pending;  // the cause of the attempt now under way
  std::optional<std::string> waylandCause;    // libwayland's, for the next connection
  for (const std::string& message : report.messages) {
    if (message.starts_with(WaylandError)) {
      waylandCause = WaylandCause(message);
    } else if (const auto name = After(message, NoSuchPlugin, '"')) {
      reasons.push_back({StartFailureCause::NoSuchWindowSystem, *name, report.platform});
    } else if (message.starts_with(NoXDisplay)) {
      pending = NoXDisplayReason(report.display);
    } else if (const auto why = After(message, NoCompositor, ')')) {
      pending = NoCompositorReason(report.waylandDisplay, waylandCause.value_or(*why));
      waylandCause.reset();
    } else if (const auto failed = After(message, PluginFailed, '"')) {
      reasons.push_back(
          pending.value_or(StartFailureReason{StartFailureCause::WindowSystemFailed, *failed, ""}));
      pending.reset();
    }
  }
  if (reasons.empty() && !report.messages.empty()) {
    const std::string& last = report.messages.back();
    reasons.push_back({StartFailureCause::NotKnown, "", last.substr(0, last.find('\n'))});
  }
  return reasons;
}

}  // namespace zav::app
