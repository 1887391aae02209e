#pragma once

#include <QPointF>
#include <QPolygonF>

namespace zav::frames::drawing {

inline constexpr double CounterweightRadius = 100.0;
inline constexpr double CounterweightSpanDeg = 111.0;
// Produced, each flank touches this circle about the crankshaft centre.
inline constexpr double CounterweightFlankCircle = 35.6;

// The counterweight of one crankshaft, on the side of its centre away from
// the crank pin: an arc about the centre, symmetric about the line from the
// pin through the centre, and two straight flanks that run from the arc ends
// back toward the pin, each ending where it touches the flank circle.
struct CounterweightShape {
  QPointF centre;
  QPointF arcEnds[2];
  QPointF flankEnds[2];  // the touching points, on the crank-pin side
};

CounterweightShape Counterweight(QPointF crankCentre, QPointF crankPin);

// The closed outline: the arc, the flanks, and, to close it, the stretch of
// the flank circle on the crank-pin side (always hidden behind the housing).
QPolygonF CounterweightOutline(QPointF crankCentre, QPointF crankPin);

}  // namespace zav::frames::drawing
