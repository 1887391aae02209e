#include "frames/drawing/crank_parts.h"

#include <QPainter>

#include "frames/drawing/disc.h"
#include "frames/drawing/rod_outline.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {

void PaintRodAndPins(QPainter& painter, QPointF pistonPin, QPointF crankPin) {
  painter.fillPath(RodOutline(pistonPin, crankPin), Orange);
  painter.fillPath(Disc(crankPin, CrankPinRadius), Blue);
  painter.fillPath(Disc(pistonPin, PinRingOuterRadius).subtracted(Disc(pistonPin, PinBoreRadius)),
                   Red);
  painter.fillPath(Disc(pistonPin, PinBoreRadius), LightGreen);
}

}  // namespace zav::frames::drawing
