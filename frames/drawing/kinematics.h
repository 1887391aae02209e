#pragma once

#include <QPointF>

namespace zav::frames::drawing {

inline constexpr double CrankRadius = 44.7;
inline constexpr double RodLength = 116.3;
inline constexpr double LeftCrankCentreX = 256.8;
inline constexpr double RightCrankCentreX = 743.4;

// Crank angle of frame k in degrees after outer dead centre.
double CrankAngleDeg(int k);

// Places of the crank pins and piston pins for a crank angle in degrees.
QPointF LeftCrankPin(double thetaDeg);
QPointF RightCrankPin(double thetaDeg);
QPointF LeftPistonPin(double thetaDeg);
QPointF RightPistonPin(double thetaDeg);

}  // namespace zav::frames::drawing
