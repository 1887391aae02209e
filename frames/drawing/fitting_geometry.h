#pragma once

#include <QColor>
#include <QPointF>

#include <array>

#include "frames/drawing/shading.h"

namespace zav::frames::drawing {

// The domes over the port columns: large ones over the left column, small
// ones over the right, each cut off by the housing wall it stands on.
inline constexpr double LargeDomeRadius = 36.0;
inline constexpr double SmallDomeRadius = 25.7;
inline constexpr QPointF UpperLargeDomeCentre{425.0, 110.0};
inline constexpr QPointF LowerLargeDomeCentre{425.0, 300.5};
inline constexpr QPointF UpperSmallDomeCentre{573.6, 119.3};
inline constexpr QPointF LowerSmallDomeCentre{573.6, 291.1};
inline constexpr double DomeRimWidth = 4.0;

// Olive, from the edge away from the housing to next to it.
inline constexpr QColor DomeFarColour{36, 60, 2};
inline constexpr QColor DomeNearColour{137, 174, 79};

// The lower large dome lies over the loop pipe: there its face shows down
// to this row and its rim does not.
inline constexpr double LowerLargeDomeFaceBottom = 328.0;

// The red tube stands upright on the upper small dome; pixel columns and
// rows, all included.
inline constexpr int RedTubeLeft = 549;
inline constexpr int RedTubeRight = 598;
inline constexpr int RedTubeTop = 8;
inline constexpr int RedTubeBottom = 111;
inline constexpr int RedTubeEdgeWidth = 3;
inline constexpr int RedTubeRimHeight = 3;
inline constexpr QColor RedTubeEdge{250, 89, 97};
inline constexpr QColor RedTubeRim{64, 0, 0};

// Between the edge lines, by column.
inline constexpr std::array<ColourStop, 5> RedTubeProfile{{
    {RedTubeLeft + RedTubeEdgeWidth, QColor(100, 0, 0)},
    {573, QColor(255, 80, 78)},
    {574, QColor(255, 80, 78)},
    {593, QColor(86, 0, 0)},
    {RedTubeRight - RedTubeEdgeWidth, QColor(86, 0, 0)},
}};

}  // namespace zav::frames::drawing
