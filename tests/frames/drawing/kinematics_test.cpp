#include "frames/drawing/kinematics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zav::frames::drawing {
namespace {

// The table gives positions to 0.1 px; the rules reproduce them, so rounded,
// to within 0.4 px.
constexpr double TablePx = 0.4 + 1e-9;
// The crown gap column departs further, by 0.5 px in frames 0, 5 and 13:
// its steps disagree with those of the piston pins by as much (6.5 px from
// frame 0 to 1 against 7.4 px for the two pins together), which no rigid
// piston can follow.
constexpr double GapPx = 0.5 + 1e-9;

double AsInTable(double v) { return std::round(v * 10.0) / 10.0; }

struct Positions {
  int k{};
  double leftPinX{}, rightPinX{};
  QPointF leftCrankPin, rightCrankPin;
  double inclinationDeg{};
  double leftCrownX{}, rightCrownX{}, crownGap{};
};

// The positions of the moving parts in the eighteen frames, as drawn.
constexpr std::array<Positions, 18> PositionsTable{{
    {0, 95.7, 904.5, {212.1, 205.2}, {788.2, 205.2}, 0.0, 402.7, 597.8, 195.1},
    {1, 99.4, 900.8, {214.7, 220.5}, {785.5, 190.0}, 7.5, 405.8, 594.4, 188.6},
    {2, 109.8, 890.3, {222.7, 233.9}, {777.6, 176.5}, 14.3, 416.6, 583.7, 167.1},
    {3, 124.7, 875.5, {234.3, 244.1}, {765.7, 166.5}, 19.5, 431.4, 568.8, 137.4},
    {4, 141.5, 859.0, {249.0, 249.1}, {751.2, 161.5}, 22.2, 447.7, 552.4, 104.7},
    {5, 156.9, 843.5, {264.6, 249.1}, {735.5, 161.6}, 22.2, 463.5, 536.4, 72.9},
    {6, 169.7, 830.6, {279.1, 244.0}, {721.2, 166.5}, 19.5, 475.9, 524.4, 48.5},
    {7, 178.5, 821.7, {291.1, 233.9}, {709.2, 176.4}, 14.3, 484.7, 515.5, 30.8},
    {8, 183.5, 816.6, {298.8, 220.6}, {701.4, 189.9}, 7.6, 490.0, 510.3, 20.3},
    {9, 185.3, 815.1, {301.5, 205.2}, {698.6, 205.1}, 0.0, 491.6, 508.5, 16.9},
    {10, 183.5, 816.6, {298.8, 189.8}, {701.3, 220.6}, 7.6, 490.0, 510.3, 20.3},
    {11, 178.4, 821.7, {291.1, 176.7}, {709.2, 233.9}, 14.2, 484.7, 515.5, 30.8},
    {12, 169.6, 830.7, {279.1, 166.5}, {721.1, 243.9}, 19.5, 475.9, 524.4, 48.5},
    {13, 156.9, 843.4, {264.5, 161.5}, {735.5, 249.0}, 22.1, 463.5, 536.4, 72.9},
    {14, 141.5, 858.9, {248.8, 161.4}, {751.2, 248.9}, 22.2, 447.7, 552.4, 104.7},
    {15, 124.8, 875.5, {234.3, 166.5}, {765.7, 244.0}, 19.5, 431.4, 568.8, 137.4},
    {16, 109.7, 890.3, {222.4, 176.6}, {777.6, 233.9}, 14.2, 416.6, 583.7, 167.1},
    {17, 99.4, 900.8, {214.7, 189.8}, {785.6, 220.5}, 7.6, 405.8, 594.4, 188.6},
}};

void ExpectPoint(QPointF actual, QPointF expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(AsInTable(actual.x()), expected.x(), TablePx);
  EXPECT_NEAR(AsInTable(actual.y()), expected.y(), TablePx);
}

TEST(Kinematics, ReproducesThePositionsOfEveryFrame) {
  for (const Positions& row : PositionsTable) {
    SCOPED_TRACE("frame " + std::to_string(row.k));
    const double theta = CrankAngleDeg(row.k);
    ExpectPoint(PistonPin(Side::Left, theta), {row.leftPinX, AxisY}, "left piston pin");
    ExpectPoint(PistonPin(Side::Right, theta), {row.rightPinX, AxisY}, "right piston pin");
    ExpectPoint(CrankPin(Side::Left, theta), row.leftCrankPin, "left crank pin");
    ExpectPoint(CrankPin(Side::Right, theta), row.rightCrankPin, "right crank pin");
    EXPECT_NEAR(AsInTable(std::abs(RodInclinationDeg(theta))), row.inclinationDeg, TablePx);
    EXPECT_NEAR(AsInTable(CrownX(Side::Left, theta)), row.leftCrownX, TablePx);
    EXPECT_NEAR(AsInTable(CrownX(Side::Right, theta)), row.rightCrownX, TablePx);
    EXPECT_NEAR(AsInTable(CrownGap(theta)), row.crownGap, GapPx);
  }
}

TEST(Kinematics, RodInclinationPeaksAt22Point6Degrees) {
  double steepest = 0.0;
  for (double theta = 0.0; theta < 360.0; theta += 0.5) {
    steepest = std::max(steepest, std::abs(RodInclinationDeg(theta)));
  }
  EXPECT_NEAR(steepest, 22.6, 0.05);
  EXPECT_NEAR(RodInclinationDeg(90.0), steepest, 1e-9);
  EXPECT_GT(RodInclinationDeg(40.0), 0.0) << "left big end below the axis";
  EXPECT_LT(RodInclinationDeg(220.0), 0.0) << "left big end above the axis";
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
    const double left = PistonPin(Side::Left, CrankAngleDeg(k + 1)).x() -
                        PistonPin(Side::Left, CrankAngleDeg(k)).x();
    const double right = PistonPin(Side::Right, CrankAngleDeg(k)).x() -
                         PistonPin(Side::Right, CrankAngleDeg(k + 1)).x();
    EXPECT_NEAR(left, Steps[k], StepPx);
    EXPECT_NEAR(right, Steps[k], StepPx);
  }
}

TEST(Kinematics, CrownGapShrinksFrom195Point1To16Point9AndNeverCloses) {
  EXPECT_NEAR(CrownGap(0.0), 195.1, GapPx);
  EXPECT_NEAR(CrownGap(180.0), 16.9, TablePx);
  for (double theta = 0.0; theta < 360.0; theta += 0.5) {
    EXPECT_GE(CrownGap(theta), CrownGap(180.0) - 1e-9) << "theta " << theta;
  }
}

TEST(Kinematics, RightMechanismIsThePointImageOfTheLeft) {
  for (double theta = 0.0; theta < 360.0; theta += 20.0) {
    SCOPED_TRACE("theta " + std::to_string(theta));
    const QPointF image = PointImage(CrankPin(Side::Left, theta));
    EXPECT_NEAR(image.x(), CrankPin(Side::Right, theta).x(), 1e-9);
    EXPECT_NEAR(image.y(), CrankPin(Side::Right, theta).y(), 1e-9);
  }
  EXPECT_EQ(PointImage(CrankCentre(Side::Left)), CrankCentre(Side::Right));
  EXPECT_EQ(PointImage(QPointF(256.8, 220.0)), QPointF(743.4, 190.4));
}

// Counterclockwise on the screen, whose y runs downward, is clockwise in
// y-down coordinates: the cross product of successive radii is negative.
TEST(Kinematics, BothCrankshaftsTurnCounterclockwiseGoingForward) {
  for (const Side side : {Side::Left, Side::Right}) {
    for (int k = 0; k < 18; ++k) {
      SCOPED_TRACE("frame " + std::to_string(k));
      const QPointF a = CrankPin(side, CrankAngleDeg(k)) - CrankCentre(side);
      const QPointF b = CrankPin(side, CrankAngleDeg(k + 1)) - CrankCentre(side);
      EXPECT_LT(a.x() * b.y() - a.y() * b.x(), 0.0);
    }
  }
  EXPECT_GT(CrankPin(Side::Left, CrankAngleDeg(1)).y(), AxisY) << "left pin below the axis";
  EXPECT_LT(CrankPin(Side::Right, CrankAngleDeg(1)).y(), AxisY) << "right pin above the axis";
}

}  // namespace
}  // namespace zav::frames::drawing
