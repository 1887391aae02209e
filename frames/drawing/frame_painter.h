#pragma once

#include <QImage>

#include "frames/picture_format.h"

namespace zav::frames::drawing {

// Draws frame k (0..17), the crank turned 20 * k degrees after outer dead
// centre, as an RGB32 picture of the given density (see BlankFrame), parts
// painted back to front.
QImage DrawFrame(int k, int density = SingleDensity);

}  // namespace zav::frames::drawing
