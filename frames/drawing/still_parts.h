#pragma once

class QPainter;

namespace zav::frames::drawing {

// The parts that are the same in every frame, in their order of drawing:
// the pipes, the fittings over the port columns, the housing. Painted alone
// onto a blank frame they are what every frame shows wherever no moving
// part covers it.
void PaintStillParts(QPainter& painter);

}  // namespace zav::frames::drawing
