#pragma once

#include <QPointF>

#include "frames/drawing/kinematics.h"

namespace zav::frames::drawing {

// Opening angles of the flaps in degrees from the closed position. The upper
// flaps of both ends open alike, while the pistons move toward the middle;
// the lower flaps open while they move apart, the left one further.
struct FlapAngles {
  double upper;
  double lowerLeft;
  double lowerRight;
};

FlapAngles FlapAnglesDeg(int k);

// A flap as a line from its hinge (its upper end) to its free lower end.
struct FlapLine {
  QPointF hinge;
  QPointF end;
};

// The upper flap hangs inside the end wall and swings in toward the piston;
// the lower one hangs outside it and swings out into the loop pipe.
FlapLine UpperFlap(Side side, int k);
FlapLine LowerFlap(Side side, int k);

}  // namespace zav::frames::drawing
