#include "frames/drawing/rod_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frames/drawing/kinematics.h"

namespace zav::frames::drawing {
namespace {

struct Width {
  double fromSmallEnd;
  double width;
};

// Widths measured across the rod.
constexpr Width Widths[] = {{24, 52}, {34, 46}, {44, 44}, {54, 48}, {64, 55}, {74, 62}};

TEST(RodOutline, WidthAcrossTheRodFollowsTheMeasuredProfile) {
  for (const Width& w : Widths) {
    SCOPED_TRACE("at " + std::to_string(w.fromSmallEnd) + " px");
    EXPECT_NEAR(2.0 * RodHalfWidth(w.fromSmallEnd), w.width, 1e-9);
  }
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
