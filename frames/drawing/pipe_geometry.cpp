#include "frames/drawing/pipe_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frames/drawing/angles.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

constexpr double HalfWidth = PipeWidth / 2.0;
constexpr PipeSpot Nowhere{0.0, HalfWidth, -1.0e9};

double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

// Angle of v in degrees, 0 to 360, growing from +x toward +y (downward).
double AngleDeg(QPointF v) {
  const double deg = Degrees(std::atan2(v.y(), v.x()));
  return deg < 0.0 ? deg + 360.0 : deg;
}

PipeSpot Better(const PipeSpot& a, const PipeSpot& b) { return a.inside >= b.inside ? a : b; }

// A bend: the ring sector around `centre` whose centre line has radius
// `radius`, from angle `firstDeg` to `lastDeg`.
struct Bend {
  QPointF centre;
  double radius = 0;
  double firstDeg = 0;
  double lastDeg = 0;
};

PipeSpot OnBend(const Bend& bend, QPointF p) {
  const QPointF v = p - bend.centre;
  const double angle = AngleDeg(v);
  if (angle < bend.firstDeg || angle > bend.lastDeg) {
    return Nowhere;
  }
  const double across = std::hypot(v.x(), v.y()) - bend.radius;
  return {across, HalfWidth, HalfWidth - std::abs(across)};
}

// A straight piece leaving the end of a bend: `start` on the centre line,
// unit `direction` along it, unit `outward` toward the outside of the bend.
struct Run {
  QPointF start;
  QPointF direction;
  QPointF outward;
};

// The widening of one side of the mouth, ending at its lip.
struct Flare {
  double lipAlong = 0;
  double lipHalfWidth = 0;
};

struct FlaredShape {
  Bend bend;
  Run climb;
  Flare outer;
  Flare inner;
  // The mouth ends on the line through both lips; `mouthInward` is its
  // unit normal toward the pipe.
  QPointF mouthInward;
};

FlaredShape MakeFlaredShape() {
  const QPointF direction = Unit(FlaredClimbOuterHigh - FlaredClimbOuterLow);
  QPointF outward(direction.y(), -direction.x());
  if (Dot(outward, FlaredClimbOuterLow - FlaredBendCentre) < 0.0) {
    outward = -outward;
  }
  const double radius = FlaredBendOuterRadius - HalfWidth;
  const QPointF start = FlaredBendCentre + radius * outward;
  const QPointF lips = FlaredLipInner - FlaredLipOuter;
  QPointF mouthInward = Unit(QPointF(lips.y(), -lips.x()));
  if (Dot(mouthInward, start - FlaredLipOuter) < 0.0) {
    mouthInward = -mouthInward;
  }
  return {
      {FlaredBendCentre, radius, 90.0, AngleDeg(outward)},
      {start, direction, outward},
      {Dot(FlaredLipOuter - start, direction), Dot(FlaredLipOuter - start, outward)},
      {Dot(FlaredLipInner - start, direction), -Dot(FlaredLipInner - start, outward)},
      mouthInward,
  };
}

const FlaredShape& Flared() {
  static const FlaredShape shape = MakeFlaredShape();
  return shape;
}

// Half width and its rate of change along the pipe, `along` px past the
// end of the bend: constant, then widening ever faster up to the lip, like
// the bell of a horn.
std::pair<double, double> FlaredHalfWidth(const Flare& flare, double along) {
  if (along <= FlareStart) {
    return {HalfWidth, 0.0};
  }
  const double length = flare.lipAlong - FlareStart;
  const double t = std::min((along - FlareStart) / length, 1.0);
  const double widening = flare.lipHalfWidth - HalfWidth;
  return {HalfWidth + widening * t * t * t, t < 1.0 ? 3.0 * widening * t * t / length : 0.0};
}

PipeSpot OnClimb(const FlaredShape& shape, QPointF p) {
  const QPointF v = p - shape.climb.start;
  const double along = Dot(v, shape.climb.direction);
  if (along < 0.0) {
    return Nowhere;
  }
  const double across = Dot(v, shape.climb.outward);
  const auto [halfWidth, slope] = FlaredHalfWidth(across >= 0.0 ? shape.outer : shape.inner, along);
  // Measured square to the slanting outline, not across the pipe.
  const double toSide = (halfWidth - std::abs(across)) / std::hypot(1.0, slope);
  const double toMouth = Dot(p - FlaredLipOuter, shape.mouthInward);
  return {across, halfWidth, std::min(toSide, toMouth)};
}

PipeSpot OnRun(const Run& run, QPointF p) {
  const QPointF v = p - run.start;
  if (Dot(v, run.direction) < 0.0) {
    return Nowhere;
  }
  const double across = Dot(v, run.outward);
  return {across, HalfWidth, HalfWidth - std::abs(across)};
}

}  // namespace

PipeSpot FlaredPipeSpot(QPointF p) {
  const FlaredShape& shape = Flared();
  return Better(OnBend(shape.bend, p), OnClimb(shape, p));
}

PipeSpot LoopPipeSpot(QPointF p) {
  constexpr double radius = LoopBendOuterRadius - HalfWidth;
  constexpr Bend bend{LoopBendCentre, radius, 90.0, 270.0};
  constexpr Run run{LoopBendCentre + QPointF(0.0, radius), QPointF(1.0, 0.0), QPointF(0.0, 1.0)};
  // The pipe is its own mirror image: the right half repeats the left.
  const QPointF q = InLeftHalf(p);
  return Better(OnBend(bend, q), OnRun(run, q));
}

}  // namespace zav::frames::drawing
