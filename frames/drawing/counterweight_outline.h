#pragma once

#include <QPointF>
#include <QPolygonF>

namespace zav::frames::drawing {

inline constexpr double CounterweightRadius = 100.0;
inline constexpr double CounterweightSpanDeg = 111.0;
// Produced, each flank touches this circle about the crankshaft centre.
inline constexpr double CounterweightFlankCircle = 35.6;

// The counterweight of one crankshaft, on the side of its centre away from
// the crank pin, as a closed outline: an arc about the centre, symmetric
// about the line from the pin through the centre; two straight flanks that
// run from the arc ends back toward the pin, each ending where it touches
// the flank circle; and, to close it, the stretch of the flank circle on
// the crank-pin side (always hidden behind the housing). The arc is a run
// of points one degree or less apart, the flanks single edges.
QPolygonF CounterweightOutline(QPointF crankCentre, QPointF crankPin);

}  // namespace zav::frames::drawing
