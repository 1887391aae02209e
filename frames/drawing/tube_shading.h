#pragma once

#include <QColor>

#include "frames/drawing/pipe_geometry.h"

namespace zav::frames::drawing {

// How a pipe looks across its width: an outline along each side, and
// between them a round tube that rises from the edge colour to the centre
// colour, with an optional highlight line near the centre line.
struct TubeLook {
  QColor outline;
  double outlineWidth = 0;
  QColor edge;
  QColor centre;
  QColor highlight;
  // Offset of the highlight line's centre toward the outside of the bend,
  // px at the pipe's plain width, and the line's width; width 0 for none.
  double highlightAcross = 0;
  double highlightWidth = 0;
};

inline constexpr TubeLook FlaredPipeLook{QColor(255, 255, 255),
                                         2.0,
                                         QColor(57, 71, 84),
                                         QColor(140, 211, 217),
                                         QColor(255, 255, 255),
                                         4.0,
                                         2.0};
inline constexpr TubeLook LoopPipeLook{
    QColor(205, 213, 212), 2.5, QColor(49, 63, 63), QColor(199, 213, 213), QColor(), 0.0, 0.0};

// The colour of a pipe of the given look at a spot, for a pixel `size`
// picture pixels wide centred there; its alpha is the part of that pixel
// the pipe covers (0 outside, 255 well inside), and lines within the pipe
// blend into their neighbours over the pixel's width too.
QColor TubeColour(const TubeLook& look, const PipeSpot& spot, double size = 1.0);

}  // namespace zav::frames::drawing
