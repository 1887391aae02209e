#pragma once

#include <QColor>

#include <array>

#include "frames/drawing/scene_geometry.h"
#include "frames/drawing/shading.h"

namespace zav::frames::drawing {

// The inside of the cylinder as seen through the cut: the same in every
// column, by row.
inline constexpr std::array<ColourStop, 13> BoreShadingRows{{
    {BoreTop, QColor(46, 72, 7)},
    {140, QColor(87, 112, 46)},
    {150, QColor(119, 150, 74)},
    {160, QColor(136, 173, 80)},
    {170, QColor(150, 187, 91)},
    {180, QColor(159, 200, 96)},
    {190, QColor(165, 207, 97)},
    {205, QColor(168, 210, 102)},
    {230, QColor(158, 199, 95)},
    {250, QColor(138, 173, 83)},
    {260, QColor(119, 150, 70)},
    {270, QColor(91, 113, 51)},
    {BoreBottom, QColor(41, 61, 10)},
}};

// Half the clear height between the walls: the radius of the bore.
inline constexpr double BoreRadius = (BoreBottom - BoreTop + 1) / 2.0;

// Two columns of five circular ports in the bore surface; they are not at
// mirror places.
inline constexpr double LeftPortColumnX = 424.0;
inline constexpr double RightPortColumnX = 574.0;
inline constexpr double PortRadius = 15.5;

// Each port shows a dark crescent on its side toward the axis: the port's
// own wall seen at a slant. Depth is the crescent's thickness in px,
// strength its opacity.
struct PortRow {
  double y;
  double crescentDepth;
  double crescentStrength;
};
inline constexpr std::array<PortRow, 5> PortRows{{
    {146, 3.0, 0.6},
    {174, 5.0, 1.0},
    {205, 2.0, 0.25},
    {236, 5.0, 1.0},
    {264, 3.0, 0.6},
}};

// A port is the bore shading lifted toward this colour, so that it stands
// out markedly where the bore is dark and hardly at the axis.
inline constexpr QColor PortGlow{205, 232, 150};
inline constexpr double PortLightening = 0.35;
inline constexpr QColor PortCrescent{30, 46, 6};

// Half the height of a port centred on row y: a round hole in the curved
// bore looks flatter the further it lies from the axis.
double PortHalfHeight(double y);

}  // namespace zav::frames::drawing
