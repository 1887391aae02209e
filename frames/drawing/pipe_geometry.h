#pragma once

#include <QPointF>

namespace zav::frames::drawing {

// Both kinds of pipe are 44 px wide where they do not flare.
inline constexpr double PipeWidth = 44.0;

// The left flared pipe; the right one is its mirror image. It leaves the
// end wall, bends outward and upward around the bend centre, climbs toward
// the middle with its outer edge along the climb points, and widens into a
// mouth whose lips end at the lip points.
inline constexpr QPointF FlaredBendCentre{78.5, 134.1};
inline constexpr double FlaredBendOuterRadius = 76.7;
inline constexpr QPointF FlaredClimbOuterLow{50.0, 60.0};
inline constexpr QPointF FlaredClimbOuterHigh{76.0, 40.0};
inline constexpr QPointF FlaredLipOuter{78.0, 10.0};
inline constexpr QPointF FlaredLipInner{133.0, 86.0};
// How far along the climb, from the end of the bend, the mouth starts to
// widen: the higher climb point lies 55 px along, where the widening is
// a fraction of a pixel.
inline constexpr double FlareStart = 50.0;

// The loop pipe: it leaves the left end wall, bends outward and downward
// around the bend centre, runs straight along the bottom and climbs back
// by the mirror-image bend into the right end wall.
inline constexpr QPointF LoopBendCentre{78.1, 286.5};
inline constexpr double LoopBendOuterRadius = 76.1;
// Upper edge of the straight run.
inline constexpr double LoopRunTop = LoopBendCentre.y() + LoopBendOuterRadius - PipeWidth;

// Where a point lies on a pipe, measured across it.
struct PipeSpot {
  // Signed distance from the centre line, px, positive toward the outside
  // of the bend.
  double across;
  // Half the pipe's width at that place on that side of the centre line.
  double halfWidth;
  // Distance to the nearest outline of the pipe, px; negative outside it.
  double inside;
};

// The spot of point p (picture coordinates) on the left flared pipe, or on
// the loop pipe. A point on none of the pipe's pieces is far outside.
PipeSpot FlaredPipeSpot(QPointF p);
PipeSpot LoopPipeSpot(QPointF p);

}  // namespace zav::frames::drawing
