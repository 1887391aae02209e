#include "frames/drawing/canvas.h"

#include <QPainter>

#include "frames/drawing/scene_geometry.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {

void SetUpForParts(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
}

QImage PaintOnto(QImage picture, const std::function<void(QPainter&)>& paint) {
  QPainter painter(&picture);
  SetUpForParts(painter);
  paint(painter);
  painter.end();
  return picture;
}

QImage FilledPicture(QSize size, QImage::Format format, const QColor& colour) {
  QImage picture(size, format);
  picture.fill(colour);
  return picture;
}

QImage BlankFrame() {
  return FilledPicture(QSize(PictureWidth, PictureHeight), QImage::Format_RGB32, Black);
}

}  // namespace zav::frames::drawing
