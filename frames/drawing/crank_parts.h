#pragma once

#include <QPointF>

class QPainter;

namespace zav::frames::drawing {

// The round parts of a crank mechanism, in picture pixels.
inline constexpr double JournalRadius = 35.0;
inline constexpr double CrankPinRadius = 30.0;
inline constexpr double PinRingOuterRadius = 20.0;
inline constexpr double PinBoreRadius = 11.2;

// One connecting rod with its crank pin and its piston-pin ring on it, back
// to front, in the painter's current coordinates.
void PaintRodAndPins(QPainter& painter, QPointF pistonPin, QPointF crankPin);

}  // namespace zav::frames::drawing
