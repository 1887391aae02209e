#pragma once

#include <QImage>

namespace zav::frames::drawing {

// The two flared pipes and the loop pipe, shaded across their width pixel
// by pixel so that the shading follows the bends, on an otherwise
// transparent picture of frame size (premultiplied ARGB). Made once.
const QImage& PipeLayer();

}  // namespace zav::frames::drawing
