#include "frames/drawing/kinematics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/crank_angle.h"
#include "frames/drawing/piston_outline.h"
#include "positions_table.h"

namespace zav::frames::drawing {
namespace {

using testing::AsInTable;
using testing::GapPx;
using testing::PositionsTable;
using testing::TablePx;

// The crown where the painter puts it: the piston's front edge, placed with
// its pin where the kinematics put the pin.
double PlacedCrownX(Side side, double thetaDeg) {
  const QTransform place = PistonPlacement(side, PistonPin(side, thetaDeg).x());
  return place.map(QPointF(PistonFrontU, AxisY)).x();
}

double PlacedCrownGap(double thetaDeg) {
  return PlacedCrownX(Side::Right, thetaDeg) - PlacedCrownX(Side::Left, thetaDeg);
}

void ExpectPoint(QPointF actual, QPointF expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(AsInTable(actual.x()), expected.x(), TablePx);
  EXPECT_NEAR(AsInTable(actual.y()), expected.y(), TablePx);
}

TEST(Kinematics, ReproducesThePositionsOfEveryFrame) {
  for (const testing::Positions& row : PositionsTable) {
    SCOPED_TRACE("frame " + std::to_string(row.k));
    const double theta = engine::CrankAngleDegrees(row.k);
    ExpectPoint(PistonPin(Side::Left, theta), {row.leftPinX, AxisY}, "left piston pin");
    ExpectPoint(PistonPin(Side::Right, theta), {row.rightPinX, AxisY}, "right piston pin");
    ExpectPoint(CrankPin(Side::Left, theta), row.leftCrankPin, "left crank pin");
    ExpectPoint(CrankPin(Side::Right, theta), row.rightCrankPin, "right crank pin");
    EXPECT_NEAR(AsInTable(PlacedCrownX(Side::Left, theta)), row.leftCrownX, TablePx);
    EXPECT_NEAR(AsInTable(PlacedCrownX(Side::Right, theta)), row.rightCrownX, TablePx);
    EXPECT_NEAR(AsInTable(PlacedCrownGap(theta)), row.crownGap, GapPx);
  }
}

TEST(Kinematics, HalfStrokeComesAt78Point9Degrees) {
  const double outer = PistonPin(Side::Left, 0.0).x();
  const double inner = PistonPin(Side::Left, 180.0).x();
  double low = 0.0;
  double high = 180.0;
  while (high - low > 1e-6) {
    const double mid = (low + high) / 2.0;
    (PistonPin(Side::Left, mid).x() < (outer + inner) / 2.0 ? low : high) = mid;
  }
  EXPECT_NEAR(low, 78.9, 0.05);
}

// The steps are differences of two tabled positions, each within 0.1 px or
// so of the rules.
TEST(Kinematics, PistonPinStepsFromOuterToInnerDeadCentre) {
  constexpr double Steps[] = {3.8, 10.4, 14.9, 16.8, 15.4, 12.8, 8.8, 5.0, 1.8};
  constexpr double StepPx = 0.25;
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k) + " to " + std::to_string(k + 1));
    const double left = PistonPin(Side::Left, engine::CrankAngleDegrees(k + 1)).x() -
                        PistonPin(Side::Left, engine::CrankAngleDegrees(k)).x();
    const double right = PistonPin(Side::Right, engine::CrankAngleDegrees(k)).x() -
                         PistonPin(Side::Right, engine::CrankAngleDegrees(k + 1)).x();
    EXPECT_NEAR(left, Steps[k], StepPx);
    EXPECT_NEAR(right, Steps[k], StepPx);
  }
}

TEST(Kinematics, CrownGapShrinksFrom195Point1To16Point9AndNeverCloses) {
  EXPECT_NEAR(PlacedCrownGap(0.0), 195.1, GapPx);
  EXPECT_NEAR(PlacedCrownGap(180.0), 16.9, TablePx);
  for (double theta = 0.0; theta < 360.0; theta += 0.5) {
    EXPECT_GE(PlacedCrownGap(theta), PlacedCrownGap(180.0) - 1e-9) << "theta " << theta;
  }
}

// The right crank mechanism is placed as the point image of the left; the
// positions table holds both crank pins of every frame, so here only the
// image itself, of points whose images are known.
TEST(Kinematics, PointImageTurnsHalfAroundTheMiddleOfTheCrankCentres) {
  const std::pair<QPointF, QPointF> cases[] = {
      {{256.8, 220.0}, {743.4, 190.4}},
      {{500.1, 205.2}, {500.1, 205.2}},
      {{0.0, 0.0}, {1000.2, 410.4}},
  };
  for (const auto& [point, image] : cases) {
    SCOPED_TRACE("x " + std::to_string(point.x()) + ", y " + std::to_string(point.y()));
    EXPECT_NEAR(PointImage(point).x(), image.x(), 1e-9);
    EXPECT_NEAR(PointImage(point).y(), image.y(), 1e-9);
  }
}

// Counterclockwise on the screen, whose y runs downward, is clockwise in
// y-down coordinates: the cross product of successive radii is negative.
TEST(Kinematics, BothCrankshaftsTurnCounterclockwiseGoingForward) {
  for (const Side side : {Side::Left, Side::Right}) {
    for (int k = 0; k < 18; ++k) {
      SCOPED_TRACE("frame " + std::to_string(k));
      const QPointF a = CrankPin(side, engine::CrankAngleDegrees(k)) - CrankCentre(side);
      const QPointF b = CrankPin(side, engine::CrankAngleDegrees(k + 1)) - CrankCentre(side);
      EXPECT_LT(a.x() * b.y() - a.y() * b.x(), 0.0);
    }
  }
  const double first = engine::CrankAngleDegrees(1);
  EXPECT_GT(CrankPin(Side::Left, first).y(), AxisY) << "left pin below the axis";
  EXPECT_LT(CrankPin(Side::Right, first).y(), AxisY) << "right pin above the axis";
}

}  // namespace
}  // namespace zav::frames::drawing
