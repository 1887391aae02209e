#include "frames/drawing/rod_outline.h"

#include <QPolygonF>

#include <array>
#include <cmath>

#include "frames/drawing/angles.h"
#include "frames/drawing/kinematics.h"

namespace zav::frames::drawing {
namespace {

struct ProfilePoint {
  double s;
  double halfWidth;
};

// The flanks leave the small-end eye here and run into the big-end eye at
// this angle from the rod's centre line (seen from the big-end centre), where
// the slope of the eye matches the widening of the flanks.
constexpr double SmallEyeJoinS = 12.0;
constexpr double BigEyeJoinDeg = 65.0;

// The measured widths across the rod, as half widths.
constexpr std::array<ProfilePoint, 6> MeasuredProfile{
    {{24.0, 26.0}, {34.0, 23.0}, {44.0, 22.0}, {54.0, 24.0}, {64.0, 27.5}, {74.0, 31.0}}};

constexpr int SamplesPerSpan = 12;

std::array<ProfilePoint, MeasuredProfile.size() + 2> Profile() {
  const double join = Radians(BigEyeJoinDeg);
  std::array<ProfilePoint, MeasuredProfile.size() + 2> points{};
  points.front() = {SmallEyeJoinS,
                    std::sqrt(SmallEyeRadius * SmallEyeRadius - SmallEyeJoinS * SmallEyeJoinS)};
  for (std::size_t i = 0; i < MeasuredProfile.size(); ++i) {
    points[i + 1] = MeasuredProfile[i];
  }
  points.back() = {RodLength - BigEyeRadius * std::cos(join), BigEyeRadius * std::sin(join)};
  return points;
}

// Slopes for a cubic Hermite curve through every point: at the two joins the
// slope of the eye, so that flank and eye meet without a kink; flat where a
// width is narrower than both neighbours, so that the narrowest width stays
// where it was measured; elsewhere the slope of the chord over the neighbours
// (Catmull-Rom).
double Slope(const std::array<ProfilePoint, MeasuredProfile.size() + 2>& p, std::size_t i) {
  if (i == 0) {
    return -p[i].s / p[i].halfWidth;
  }
  if (i + 1 == p.size()) {
    return (RodLength - p[i].s) / p[i].halfWidth;
  }
  if (p[i].halfWidth < p[i - 1].halfWidth && p[i].halfWidth < p[i + 1].halfWidth) {
    return 0.0;
  }
  return (p[i + 1].halfWidth - p[i - 1].halfWidth) / (p[i + 1].s - p[i - 1].s);
}

}  // namespace

double RodFlankStart() { return Profile().front().s; }

double RodFlankEnd() { return Profile().back().s; }

double RodHalfWidth(double s) {
  const auto p = Profile();
  std::size_t i = 0;
  while (i + 2 < p.size() && s > p[i + 1].s) {
    ++i;
  }
  const double h = p[i + 1].s - p[i].s;
  const double t = (s - p[i].s) / h;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p[i].halfWidth + (t3 - 2 * t2 + t) * h * Slope(p, i) +
         (-2 * t3 + 3 * t2) * p[i + 1].halfWidth + (t3 - t2) * h * Slope(p, i + 1);
}

namespace {

// The rod in its own coordinates, along the x axis with its small-end eye
// about the origin.
QPainterPath UnplacedRod() {
  const double first = RodFlankStart();
  const double last = RodFlankEnd();
  const int samples = SamplesPerSpan * static_cast<int>(MeasuredProfile.size() + 1);
  QPolygonF web;
  for (int i = 0; i <= samples; ++i) {
    const double s = first + (last - first) * i / samples;
    web << QPointF(s, -RodHalfWidth(s));
  }
  for (int i = samples; i >= 0; --i) {
    const double s = first + (last - first) * i / samples;
    web << QPointF(s, RodHalfWidth(s));
  }
  QPainterPath rod;
  rod.setFillRule(Qt::WindingFill);
  rod.addPolygon(web);
  rod.closeSubpath();
  rod.addEllipse(QPointF(0, 0), SmallEyeRadius, SmallEyeRadius);
  rod.addEllipse(QPointF(RodLength, 0), BigEyeRadius, BigEyeRadius);
  return rod.simplified();
}

}  // namespace

QTransform RodPlacement(QPointF pistonPin, QPointF crankPin) {
  const QPointF d = crankPin - pistonPin;
  QTransform place;
  place.translate(pistonPin.x(), pistonPin.y());
  place.rotateRadians(std::atan2(d.y(), d.x()));
  return place;
}

QPainterPath RodOutline(QPointF pistonPin, QPointF crankPin) {
  return RodPlacement(pistonPin, crankPin).map(UnplacedRod());
}

}  // namespace zav::frames::drawing
