#include "frames/drawing/frame_painter.h"

#include <QPainter>

#include "frames/drawing/canvas.h"
#include "frames/drawing/moving_parts.h"
#include "frames/drawing/still_parts.h"

namespace zav::frames::drawing {

QImage DrawFrame(int k, int density) {
  return PaintOnto(BlankFrame(density), [k](QPainter& painter) {
    PaintCounterweights(painter, k);
    PaintStillParts(painter);
    PaintFlaps(painter, k);
    PaintPistons(painter, k);
    PaintJournals(painter, k);
    PaintRodsAndPins(painter, k);
  });
}

}  // namespace zav::frames::drawing
