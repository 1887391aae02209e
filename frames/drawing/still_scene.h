#pragma once

#include <QImage>

namespace zav::frames::drawing {

// Only the parts that are the same in every frame, in their order of
// drawing, on a black 1000 x 370 RGB32 picture: what every frame shows
// wherever no moving part covers it.
QImage DrawStillScene();

}  // namespace zav::frames::drawing
