#pragma once

#include <QColor>

#include <span>

namespace zav::frames::drawing {

// One colour of a shading, at a row, a column or a fraction of a width.
struct ColourStop {
  double at = 0;
  QColor colour;
};

// The colour `t` of the way from `from` to `to`, channel by channel,
// rounded; t is clamped to 0..1.
QColor Mix(const QColor& from, const QColor& to, double t);

// The colour at `at`, linear between the two stops around it. Stops are
// sorted by `at`, at least one; before the first and after the last stop
// the end colour holds.
QColor Interpolate(std::span<const ColourStop> stops, double at);

}  // namespace zav::frames::drawing
