#include "frames/drawing/shading.h"

#include <algorithm>
#include <cmath>

namespace zav::frames::drawing {
namespace {

int MixChannel(int from, int to, double t) {
  return static_cast<int>(std::lround(from + (to - from) * t));
}

}  // namespace

QColor Mix(const QColor& from, const QColor& to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor(MixChannel(from.red(), to.red(), t), MixChannel(from.green(), to.green(), t),
                MixChannel(from.blue(), to.blue(), t), MixChannel(from.alpha(), to.alpha(), t));
}

QColor Interpolate(std::span<const ColourStop> stops, double at) {
  const auto after = std::find_if(stops.begin(), stops.end(),
                                  [at](const ColourStop& stop) { return stop.at > at; });
  if (after == stops.begin()) {
    return stops.front().colour;
  }
  if (after == stops.end()) {
    return stops.back().colour;
  }
  const ColourStop& before = *(after - 1);
  return Mix(before.colour, after->colour, (at - before.at) / (after->at - before.at));
}

}  // namespace zav::frames::drawing
