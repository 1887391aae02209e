#pragma once

#include <QImage>

#include <functional>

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

// The black 1000 x 370 RGB32 picture that every frame is painted onto.
QImage BlankFrame();

}  // namespace zav::frames::drawing
