#pragma once

#include <QImage>

#include <span>

namespace zav::frames::drawing {

// All frames at half size in rows of three, frame 0 at the top left, on a
// dark grey ground so that the black edge of each frame shows.
QImage ContactSheet(std::span<const QImage> frames);

}  // namespace zav::frames::drawing
