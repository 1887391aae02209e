#include "app/desktop_integration/window_system_choice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zav::app {
namespace {

// The dots per inch at which X11 clients draw at a scale of 1.
constexpr int BaseDpi = 96;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// How far a ratio may be from a whole number and still be one: the
// compositor rounds an output's size in the layout to whole pixels.
constexpr double WholeTolerance = 0.01;

bool Whole(double ratio) { return std::abs(ratio - std::round(ratio)) <= WholeTolerance; }

// Its mode over its size in the layout is not a whole number. That ratio is
// the scale where the compositor lays outputs out in logical pixels (sway,
// mutter with fractional scaling), and 1 where it lays them out in device
// pixels (mutter otherwise). Unknown where the compositor tells no size in
// the layout, or no mode.
bool FractionallyScaled(const OutputFacts& output) {
  if (!output.logicalWidth || !output.logicalHeight || *output.logicalWidth <= 0 ||
      *output.logicalHeight <= 0 || output.modeWidth <= 0 || output.modeHeight <= 0) {
    return false;
  }
  const int width = output.quarterTurned ? output.modeHeight : output.modeWidth;
  const int height = output.quarterTurned ? output.modeWidth : output.modeHeight;
  return !Whole(static_cast<double>(width) / *output.logicalWidth) ||
         !Whole(static_cast<double>(height) / *output.logicalHeight);
}

}  // namespace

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

bool XWaylandWouldEnlarge(const std::vector<OutputFacts>& outputs,
                          const std::function<std::optional<int>()>& xftDpi) {
  if (std::ranges::any_of(outputs, FractionallyScaled)) {
    return true;
  }
  int highest = 1;
  for (const OutputFacts& output : outputs) {
    highest = std::max(highest, output.scale);
  }
  return highest > 1 && highest * BaseDpi > xftDpi().value_or(BaseDpi);
}

WindowSystemChoice ChooseWindowSystem(const std::optional<CompositorFacts>& compositor,
                                      std::string_view qtPlatform, bool xwayland,
                                      const std::function<std::optional<int>()>& xftDpi) {
  if (!compositor) {
    return {};
  }
  if (!qtPlatform.empty()) {
    return {WindowSystem::QtDecides,
            qtPlatform.starts_with("wayland") && compositor->drawsCaptionBars};
  }
  if (compositor->drawsCaptionBars) {
    return {WindowSystem::Wayland, true};
  }
  if (xwayland && !XWaylandWouldEnlarge(compositor->outputs, xftDpi)) {
    return {WindowSystem::X11, false};
  }
  return {WindowSystem::Wayland, false};
}

}  // namespace zav::app
