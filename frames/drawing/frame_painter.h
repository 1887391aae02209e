#pragma once

#include <QImage>

namespace zav::frames::drawing {

// Draws frame k (0..17), the crank turned 20 * k degrees after outer dead
// centre, as a 1000 x 370 RGB32 picture, parts painted back to front.
QImage DrawFrame(int k);

}  // namespace zav::frames::drawing
