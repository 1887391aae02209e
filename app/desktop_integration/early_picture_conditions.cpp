#include "app/desktop_integration/early_picture_conditions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace zav::app {
namespace {

// Qt reads a list of platforms to try in turn, separated by semicolons,
// each with its options after a colon.
bool NamesXcbFirst(std::string_view platforms) {
  const std::string_view first = platforms.substr(0, platforms.find(';'));
  return first.substr(0, first.find(':')) == "xcb";
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool EnvironmentAllowsEarlyPicture(const EnvironmentLookup& variable) {
  if (variable("DISPLAY").empty()) {
    return false;
  }
  const std::string platform = variable("QT_QPA_PLATFORM");
  if (platform.empty()) {
    // Qt may then choose Wayland.
    if (!variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland") {
      return false;
    }
  } else if (!NamesXcbFirst(platform)) {
    return false;
  }
  const std::string scale = variable("QT_SCALE_FACTOR");
  if (!scale.empty() && scale != "1") {
    return false;
  }
  constexpr std::array ScaleVariables{"QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                      "QT_USE_PHYSICAL_DPI"};
  return std::ranges::all_of(ScaleVariables,
                             [&](const char* name) { return variable(name).empty(); });
}

std::optional<int> XftDpi(std::string_view resources) {
  constexpr std::string_view Name = "Xft.dpi:";
  std::optional<int> dpi;
  while (!resources.empty()) {
    const std::string_view line = resources.substr(0, resources.find('\n'));
    resources.remove_prefix(std::min(resources.size(), line.size() + 1));
    if (!line.starts_with(Name)) {
      continue;
    }
    // The last setting wins, as in X resources.
    const std::string_view value = Trimmed(line.substr(Name.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    dpi = error == std::errc{} && end == value.data() + value.size() && number > 0
              ? std::optional<int>(number)
              : std::nullopt;
  }
  return dpi;
}

}  // namespace zav::app
