#include "frames/drawing/kinematics.h"

#include <cmath>

#include "engine/crank_angle.h"
#include "frames/drawing/angles.h"

namespace zav::frames::drawing {
namespace {

// Distance along the axis from crank pin to piston pin.
double RodReach(double thetaDeg) {
  const double rise = CrankRadius * std::sin(Radians(thetaDeg));
  return std::sqrt(RodLength * RodLength - rise * rise);
}

}  // namespace

QPointF PointImage(QPointF p) { return 2.0 * CrankSymmetryCentre - p; }

QPointF CrankCentre(Side side) {
  return {side == Side::Left ? LeftCrankCentreX : RightCrankCentreX, AxisY};
}

QPointF CrankPin(Side side, double thetaDeg) {
  const double t = Radians(thetaDeg);
  const QPointF left{LeftCrankCentreX - CrankRadius * std::cos(t),
                     AxisY + CrankRadius * std::sin(t)};
  return side == Side::Left ? left : PointImage(left);
}

QPointF PistonPin(Side side, double thetaDeg) {
  const double x = CrankPin(side, thetaDeg).x() - TowardMiddle(side) * RodReach(thetaDeg);
  return {x, AxisY};
}

double TowardMiddle(Side side) { return side == Side::Left ? 1.0 : -1.0; }

}  // namespace zav::frames::drawing
