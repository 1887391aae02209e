#include "frames/drawing/counterweight_outline.h"

#include <cmath>

#include "frames/drawing/angles.h"

namespace zav::frames::drawing {
namespace {

constexpr double DegreesPerStep = 1.0;

// A point of the plane given in the counterweight's own frame: along is
// measured away from the crank pin, across at right angles to it.
struct Frame {
  QPointF centre;
  QPointF along;
  QPointF across;

  QPointF At(double radius, double angleDeg) const {
    const double a = Radians(angleDeg);
    return centre + radius * (std::cos(a) * along + std::sin(a) * across);
  }
};

Frame FrameOf(QPointF crankCentre, QPointF crankPin) {
  const QPointF d = crankCentre - crankPin;
  const QPointF along = d / std::hypot(d.x(), d.y());
  return {crankCentre, along, QPointF(-along.y(), along.x())};
}

double HalfSpan() { return CounterweightSpanDeg / 2.0; }

// Angle at the centre between an arc end and the point where its flank
// touches the flank circle (the flank is at right angles to that radius).
double TouchAngle() {
  return HalfSpan() + Degrees(std::acos(CounterweightFlankCircle / CounterweightRadius));
}

// Appends the arc from one angle to a larger one, both ends included.
void AppendArc(QPolygonF& outline, const Frame& f, double radius, double fromDeg, double toDeg) {
  const int steps = static_cast<int>(std::ceil((toDeg - fromDeg) / DegreesPerStep));
  for (int i = 0; i <= steps; ++i) {
    outline << f.At(radius, fromDeg + (toDeg - fromDeg) * i / steps);
  }
}

}  // namespace

QPolygonF CounterweightOutline(QPointF crankCentre, QPointF crankPin) {
  const Frame f = FrameOf(crankCentre, crankPin);
  QPolygonF outline;
  AppendArc(outline, f, CounterweightRadius, -HalfSpan(), HalfSpan());
  AppendArc(outline, f, CounterweightFlankCircle, TouchAngle(), 360.0 - TouchAngle());
  return outline;
}

}  // namespace zav::frames::drawing
