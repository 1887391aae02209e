#include "frames/drawing/still_scene.h"

#include <QPainter>

#include "frames/drawing/scene_geometry.h"
#include "frames/drawing/still_parts.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {

QImage DrawStillScene() {
  QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
  picture.fill(Black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPipes(painter);
  PaintFittings(painter);
  PaintHousing(painter);
  return picture;
}

}  // namespace zav::frames::drawing
