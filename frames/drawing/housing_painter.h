#pragma once

class QPainter;

namespace zav::frames::drawing {

// The pieces of the housing, back to front, in picture coordinates (the
// painter maps pixel centres to whole coordinates).
void PaintBoreSurface(QPainter& painter);
void PaintPorts(QPainter& painter);
void PaintWalls(QPainter& painter);

}  // namespace zav::frames::drawing
