#pragma once

#include <QImage>

#include <functional>

#include "frames/picture_format.h"

class QPainter;

namespace zav::frames::drawing {

// How every part is painted, in the frames and in the icon alike:
// antialiased, its shape filled without an outline. A part drawn as a line
// (a flap) sets its own pen.
void SetUpForParts(QPainter& painter);

// Paints onto `picture` with a painter set up for parts, and returns it once
// the painter has ended.
QImage PaintOnto(QImage picture, const std::function<void(QPainter&)>& paint);

// A picture of the given size and format filled with one colour.
QImage FilledPicture(QSize size, QImage::Format format, const QColor& colour);

// The black RGB32 picture that every frame is painted onto: 1000 x 370 at
// density 1, twice that across and down at density 2, where its device
// pixel ratio makes painters take the same 1000 x 370 coordinates.
QImage BlankFrame(int density = SingleDensity);

}  // namespace zav::frames::drawing
