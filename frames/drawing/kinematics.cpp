#include "frames/drawing/kinematics.h"

#include <cmath>
#include <numbers>

#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

// Distance along the axis from crank pin to piston pin.
double RodReach(double thetaDeg) {
  const double rise = CrankRadius * std::sin(Radians(thetaDeg));
  return std::sqrt(RodLength * RodLength - rise * rise);
}

}  // namespace

double CrankAngleDeg(int k) { return 20.0 * k; }

QPointF LeftCrankPin(double thetaDeg) {
  const double t = Radians(thetaDeg);
  return {LeftCrankCentreX - CrankRadius * std::cos(t), AxisY + CrankRadius * std::sin(t)};
}

QPointF RightCrankPin(double thetaDeg) {
  const double t = Radians(thetaDeg);
  return {RightCrankCentreX + CrankRadius * std::cos(t), AxisY - CrankRadius * std::sin(t)};
}

QPointF LeftPistonPin(double thetaDeg) {
  return {LeftCrankPin(thetaDeg).x() - RodReach(thetaDeg), AxisY};
}

QPointF RightPistonPin(double thetaDeg) {
  return {RightCrankPin(thetaDeg).x() + RodReach(thetaDeg), AxisY};
}

}  // namespace zav::frames::drawing
