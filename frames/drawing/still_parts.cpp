#include "frames/drawing/still_parts.h"

#include <QPainter>

#include "frames/drawing/fitting_painter.h"
#include "frames/drawing/housing_painter.h"
#include "frames/drawing/pipe_layer.h"

namespace zav::frames::drawing {
namespace {

// Picture coordinates name pixel centres; the painter's whole coordinates
// are pixel corners.
void UsePictureCoordinates(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.translate(0.5, 0.5);
}

}  // namespace

void PaintPipes(QPainter& painter) { painter.drawImage(QPointF(0.0, 0.0), PipeLayer()); }

void PaintFittings(QPainter& painter) {
  painter.save();
  UsePictureCoordinates(painter);
  PaintDomes(painter);
  PaintRedTube(painter);
  painter.restore();
}

void PaintHousing(QPainter& painter) {
  painter.save();
  UsePictureCoordinates(painter);
  PaintBoreSurface(painter);
  PaintPorts(painter);
  PaintWalls(painter);
  painter.restore();
}

}  // namespace zav::frames::drawing
