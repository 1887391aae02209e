#pragma once

class QPainter;

namespace zav::frames::drawing {

// The parts that move, placed for frame k (0..17), each painted at its turn
// in the order of drawing.
void PaintCounterweights(QPainter& painter, int k);
void PaintFlaps(QPainter& painter, int k);
void PaintPistons(QPainter& painter, int k);
void PaintJournals(QPainter& painter, int k);
void PaintRodsAndPins(QPainter& painter, int k);

}  // namespace zav::frames::drawing
