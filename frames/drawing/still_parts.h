#pragma once

class QPainter;

namespace zav::frames::drawing {

// The parts that are the same in every frame, each painted at its turn in
// the order of drawing.
void PaintPipes(QPainter& painter);
void PaintFittings(QPainter& painter);
void PaintHousing(QPainter& painter);

}  // namespace zav::frames::drawing
