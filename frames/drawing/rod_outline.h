#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QTransform>

namespace zav::frames::drawing {

inline constexpr double SmallEyeRadius = 32.3;
inline constexpr double BigEyeRadius = 44.5;

// Half the width of a rod measured across it at distance s from the centre
// of its small-end eye toward the big end, along the concave flanks; valid
// from where the flanks leave the small-end eye to where they run into the
// big-end eye (RodFlankStart()..RodFlankEnd()).
double RodHalfWidth(double s);
double RodFlankStart();
double RodFlankEnd();

// Maps the rod's own coordinates (s as above, and the distance across the
// centre line) into picture coordinates for the rod from the piston pin to
// the crank pin: its inclination is that of the line through the two pins.
QTransform RodPlacement(QPointF pistonPin, QPointF crankPin);

// The rod in one piece, its small-end eye about the piston pin and its
// big-end eye about the crank pin.
QPainterPath RodOutline(QPointF pistonPin, QPointF crankPin);

}  // namespace zav::frames::drawing
