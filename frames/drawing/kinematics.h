#pragma once

#include <QPointF>

#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {

// The two crank mechanisms. Positions are picture coordinates of pixel
// centres (x the column, y the row); angles are in degrees.
enum class Side { Left, Right };

inline constexpr double CrankRadius = 44.7;
inline constexpr double RodLength = 116.3;
inline constexpr double LeftCrankCentreX = 256.8;
inline constexpr double RightCrankCentreX = 743.4;

// The right crank mechanism is the point image of the left one through this
// centre, so both crankshafts turn the same way.
inline constexpr QPointF CrankSymmetryCentre{(LeftCrankCentreX + RightCrankCentreX) / 2.0, AxisY};

// The image of p under the point symmetry through CrankSymmetryCentre.
QPointF PointImage(QPointF p);

QPointF CrankCentre(Side side);

// Crank-pin centre at crank angle theta; both crankshafts turn
// counterclockwise on the screen as theta grows.
QPointF CrankPin(Side side, double thetaDeg);

// Piston-pin centre, always on the axis.
QPointF PistonPin(Side side, double thetaDeg);

// +1 for the left piston, whose offsets toward the middle run to the right;
// -1 for the right one.
double TowardMiddle(Side side);

}  // namespace zav::frames::drawing
