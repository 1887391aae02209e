#include "frames/drawing/flap_table.h"

#include <array>
#include <cmath>

#include "engine/motion_state.h"
#include "frames/drawing/angles.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

constexpr QPointF LeftUpperHinge{52.5, 149.0};
constexpr double UpperFlapLength = 50.0;
constexpr QPointF LeftLowerHinge{46.5, 224.0};
constexpr double LowerFlapLength = 32.0;

constexpr FlapAngles Closed{0.0, 0.0, 0.0};
constexpr FlapAngles UpperOpen{15.0, 0.0, 0.0};
constexpr FlapAngles LowerPartly{0.0, 12.0, 7.0};
constexpr FlapAngles LowerOpen{0.0, 22.0, 19.0};

constexpr std::array<FlapAngles, engine::FrameCount> FlapsByFrame{{LowerPartly,
                                                                   Closed,
                                                                   {10.0, 0.0, 0.0},
                                                                   UpperOpen,
                                                                   UpperOpen,
                                                                   UpperOpen,
                                                                   UpperOpen,
                                                                   UpperOpen,
                                                                   UpperOpen,
                                                                   UpperOpen,
                                                                   {5.0, 0.0, 0.0},
                                                                   LowerPartly,
                                                                   LowerOpen,
                                                                   LowerOpen,
                                                                   LowerOpen,
                                                                   LowerOpen,
                                                                   LowerOpen,
                                                                   LowerOpen}};

// inward is +1 when the free end swings toward the middle of the engine.
FlapLine Hanging(Side side, QPointF leftHinge, double length, double angleDeg, double inward) {
  const double a = Radians(angleDeg);
  const double dx = inward * TowardMiddle(side) * length * std::sin(a);
  const QPointF hinge{side == Side::Left ? leftHinge.x() : MirrorX(leftHinge.x()), leftHinge.y()};
  return {hinge, hinge + QPointF(dx, length * std::cos(a))};
}

}  // namespace

FlapAngles FlapAnglesDeg(int k) { return FlapsByFrame.at(static_cast<std::size_t>(k)); }

FlapLine UpperFlap(Side side, int k) {
  return Hanging(side, LeftUpperHinge, UpperFlapLength, FlapAnglesDeg(k).upper, 1.0);
}

FlapLine LowerFlap(Side side, int k) {
  const FlapAngles angles = FlapAnglesDeg(k);
  const double angle = side == Side::Left ? angles.lowerLeft : angles.lowerRight;
  return Hanging(side, LeftLowerHinge, LowerFlapLength, angle, -1.0);
}

}  // namespace zav::frames::drawing
