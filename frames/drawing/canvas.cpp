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

QImage BlankFrame(int density) {
  QImage frame = FilledPicture(QSize(PictureWidthAt(density), PictureHeightAt(density)),
                               QImage::Format_RGB32, Black);
  frame.setDevicePixelRatio(density);
  return frame;
}

}  // namespace zav::frames::drawing
