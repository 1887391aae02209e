#include "frames/drawing/rod_outline.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawn_frames.h"
#include "engine/crank_angle.h"
#include "frames/drawing/angles.h"
#include "frames/drawing/kinematics.h"
#include "positions_table.h"

namespace zav::frames::drawing {
namespace {

// The rod's inclination to the axis as it is placed between the two pins.
double PlacedInclinationDeg(Side side, double thetaDeg) {
  const QTransform place = RodPlacement(PistonPin(side, thetaDeg), CrankPin(side, thetaDeg));
  const QPointF along = place.map(QPointF(1.0, 0.0)) - place.map(QPointF(0.0, 0.0));
  return Degrees(std::atan2(std::abs(along.y()), std::abs(along.x())));
}

TEST(RodOutline, BothRodsAreInclinedAsTabledInEveryFrame) {
  for (const testing::Positions& row : testing::PositionsTable) {
    SCOPED_TRACE("frame " + std::to_string(row.k));
    for (const Side side : {Side::Left, Side::Right}) {
      EXPECT_NEAR(testing::AsInTable(PlacedInclinationDeg(side, engine::CrankAngleDegrees(row.k))),
                  row.inclinationDeg, testing::TablePx);
    }
  }
}

TEST(RodOutline, InclinationPeaksAt22Point6DegreesAtAQuarterTurn) {
  double steepest = 0.0;
  for (double theta = 0.0; theta < 360.0; theta += 0.5) {
    steepest = std::max(steepest, PlacedInclinationDeg(Side::Left, theta));
  }
  EXPECT_NEAR(steepest, 22.6, 0.05);
  EXPECT_NEAR(PlacedInclinationDeg(Side::Left, 90.0), steepest, 1e-9);
  EXPECT_NEAR(PlacedInclinationDeg(Side::Right, 270.0), steepest, 1e-9);
}

TEST(RodOutline, FlanksAreConcaveAndNarrowestAt44Px) {
  for (double s = RodFlankStart(); s <= RodFlankEnd(); s += 0.5) {
    EXPECT_GE(RodHalfWidth(s), RodHalfWidth(44.0) - 1e-9) << "s " << s;
  }
}

TEST(RodOutline, FlanksJoinBothEyesWithoutAGap) {
  EXPECT_NEAR(std::hypot(RodFlankStart(), RodHalfWidth(RodFlankStart())), SmallEyeRadius, 1e-9);
  EXPECT_NEAR(std::hypot(RodLength - RodFlankEnd(), RodHalfWidth(RodFlankEnd())), BigEyeRadius,
              1e-9);
}

TEST(RodOutline, PlacedRodCoversBothEyesAndNotBeyondThem) {
  const QPointF pistonPin = PistonPin(Side::Left, 80.0);
  const QPointF crankPin = CrankPin(Side::Left, 80.0);
  const QPainterPath rod = RodOutline(pistonPin, crankPin);
  const QPointF along = (crankPin - pistonPin) / RodLength;
  const QPointF across(-along.y(), along.x());
  EXPECT_TRUE(rod.contains(pistonPin + 32.0 * across));
  EXPECT_FALSE(rod.contains(pistonPin - 33.0 * along));
  EXPECT_TRUE(rod.contains(crankPin + 44.0 * along));
  EXPECT_FALSE(rod.contains(crankPin + 45.0 * along));
  EXPECT_TRUE(rod.contains(pistonPin + 44.0 * along + 21.5 * across));
  EXPECT_FALSE(rod.contains(pistonPin + 44.0 * along + 22.5 * across));
}

}  // namespace
}  // namespace zav::frames::drawing
