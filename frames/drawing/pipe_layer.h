#pragma once

#include <QImage>

#include "frames/picture_format.h"

namespace zav::frames::drawing {

// The two flared pipes and the loop pipe, shaded across their width pixel
// by pixel so that the shading follows the bends, on an otherwise
// transparent picture of frame size and the given density (premultiplied
// ARGB): each pixel is shaded at its own centre, and its edges are smoothed
// over its own width. Made once for each density; 1 or 2.
const QImage& PipeLayer(int density = SingleDensity);

}  // namespace zav::frames::drawing
