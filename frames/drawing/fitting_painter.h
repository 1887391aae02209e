#pragma once

class QPainter;

namespace zav::frames::drawing {

// The fittings over the port columns, in picture coordinates (the painter
// maps pixel centres to whole coordinates). The tube stands on the upper
// small dome, so it is painted after the domes.
void PaintDomes(QPainter& painter);
void PaintRedTube(QPainter& painter);

}  // namespace zav::frames::drawing
