#include "frames/drawing/counterweight_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frames/drawing/angles.h"
#include "frames/drawing/kinematics.h"

namespace zav::frames::drawing {
namespace {

double Length(QPointF v) { return std::hypot(v.x(), v.y()); }

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

double AngleDeg(QPointF a, QPointF b) {
  return Degrees(std::acos(Dot(a, b) / (Length(a) * Length(b))));
}

// Distance from c to the straight line through a and b.
double DistanceToLine(QPointF c, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const QPointF w = c - a;
  return std::abs(d.x() * w.y() - d.y() * w.x()) / Length(d);
}

TEST(CounterweightOutline, ArcAndFlanksHaveTheirMeasuresAtEveryCrankAngle) {
  for (int k = 0; k < 18; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    const QPointF centre = CrankCentre(Side::Left);
    const QPointF pin = CrankPin(Side::Left, CrankAngleDeg(k));
    const CounterweightShape shape = Counterweight(centre, pin);
    const QPointF away = centre - pin;
    for (int end = 0; end < 2; ++end) {
      EXPECT_NEAR(Length(shape.arcEnds[end] - centre), 100.0, 1e-9);
      EXPECT_NEAR(AngleDeg(shape.arcEnds[end] - centre, away), 55.5, 1e-9);
      EXPECT_NEAR(DistanceToLine(centre, shape.arcEnds[end], shape.flankEnds[end]), 35.6, 1e-9);
      EXPECT_NEAR(Length(shape.flankEnds[end] - centre), 35.6, 1e-9);
      // The flank runs back toward the crank pin, converging on the centre line.
      EXPECT_NEAR(AngleDeg(shape.flankEnds[end] - shape.arcEnds[end], -away), 35.3, 1.0);
    }
    EXPECT_NEAR(AngleDeg(shape.arcEnds[0] - centre, shape.arcEnds[1] - centre), 111.0, 1e-9);
  }
}

TEST(CounterweightOutline, OutlineReachesRadius100OnlyAwayFromThePin) {
  const QPointF centre = CrankCentre(Side::Left);
  const QPointF pin = CrankPin(Side::Left, 60.0);
  for (const QPointF& p : CounterweightOutline(centre, pin)) {
    const double r = Length(p - centre);
    EXPECT_LE(r, 100.0 + 1e-9);
    EXPECT_GE(r, 35.6 - 1e-9);
    if (r > 35.6 + 1e-6) {
      EXPECT_LE(AngleDeg(p - centre, centre - pin), 55.5 + 1e-9);
    }
  }
}

TEST(CounterweightOutline, RightOneIsThePointImageOfTheLeft) {
  const double theta = 100.0;
  const QPolygonF left = CounterweightOutline(CrankCentre(Side::Left), CrankPin(Side::Left, theta));
  const QPolygonF right =
      CounterweightOutline(CrankCentre(Side::Right), CrankPin(Side::Right, theta));
  ASSERT_EQ(left.size(), right.size());
  for (qsizetype i = 0; i < left.size(); ++i) {
    const QPointF image = PointImage(left[i]);
    EXPECT_NEAR(image.x(), right[i].x(), 1e-6);
    EXPECT_NEAR(image.y(), right[i].y(), 1e-6);
  }
}

}  // namespace
}  // namespace zav::frames::drawing
