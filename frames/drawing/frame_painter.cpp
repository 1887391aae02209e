#include "frames/drawing/frame_painter.h"

#include <QPainter>

#include "frames/drawing/moving_parts.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/drawing/still_parts.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {

QImage DrawFrame(int k) {
  QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
  picture.fill(Black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintCounterweights(painter, k);
  PaintPipes(painter);
  PaintFittings(painter);
  PaintHousing(painter);
  PaintFlaps(painter, k);
  PaintPistons(painter, k);
  PaintJournals(painter, k);
  PaintRodsAndPins(painter, k);
  return picture;
}

}  // namespace zav::frames::drawing
