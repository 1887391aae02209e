#include "frames/drawing/counterweight_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/crank_angle.h"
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

bool OnCircle(QPointF p, QPointF centre, double radius) {
  return std::abs(Length(p - centre) - radius) < 1e-9;
}

// A flank of the outline: the edge from an end of the arc to the flank
// circle.
struct Flank {
  QPointF arcEnd;
  QPointF touch;
};

std::vector<Flank> Flanks(const QPolygonF& outline, QPointF centre) {
  std::vector<Flank> flanks;
  for (qsizetype i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i];
    const QPointF b = outline[(i + 1) % outline.size()];
    for (const auto& [arc, circle] : {std::pair(a, b), std::pair(b, a)}) {
      if (OnCircle(arc, centre, 100.0) && OnCircle(circle, centre, 35.6)) {
        flanks.push_back({arc, circle});
      }
    }
  }
  return flanks;
}

TEST(CounterweightOutline, ArcAndFlanksHaveTheirMeasuresAtEveryCrankAngle) {
  for (int k = 0; k < 18; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    const QPointF centre = CrankCentre(Side::Left);
    const QPointF pin = CrankPin(Side::Left, engine::CrankAngleDegrees(k));
    const QPointF away = centre - pin;
    const std::vector<Flank> flanks = Flanks(CounterweightOutline(centre, pin), centre);
    ASSERT_EQ(flanks.size(), 2u);
    for (const Flank& flank : flanks) {
      EXPECT_NEAR(AngleDeg(flank.arcEnd - centre, away), 55.5, 1e-9);
      // Touching: the flank circle's radius stands square on the flank.
      EXPECT_NEAR(DistanceToLine(centre, flank.arcEnd, flank.touch), 35.6, 1e-9);
      // The flank runs back toward the crank pin, converging on the centre line.
      EXPECT_NEAR(AngleDeg(flank.touch - flank.arcEnd, -away), 35.3, 1.0);
    }
    EXPECT_NEAR(AngleDeg(flanks[0].arcEnd - centre, flanks[1].arcEnd - centre), 111.0, 1e-9);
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
