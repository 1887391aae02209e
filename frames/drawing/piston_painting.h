#pragma once

#include "frames/drawing/kinematics.h"

class QPainter;

namespace zav::frames::drawing {

// Paints one piston with its pin at pinX (a pixel-centre x). Nothing is
// painted in its windows and slot, so the bore painted before shows there.
void PaintPiston(QPainter& painter, Side side, double pinX);

}  // namespace zav::frames::drawing
