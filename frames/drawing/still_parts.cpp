#include "frames/drawing/still_parts.h"

#include <QPainter>

#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/fitting_painter.h"
#include "frames/drawing/housing_painter.h"
#include "frames/drawing/pipe_layer.h"
#include "frames/drawing/pixel_centres.h"

namespace zav::frames::drawing {
namespace {

// The layer of the density painted on: its pixels are shaded one by one.
void PaintPipes(QPainter& painter) {
  painter.drawImage(QPointF(0.0, 0.0), PipeLayer(DensityOf(painter)));
}

void PaintFittings(QPainter& painter) {
  const PixelCentres centres(painter);
  PaintDomes(painter);
  PaintRedTube(painter);
}

void PaintHousing(QPainter& painter) {
  const PixelCentres centres(painter);
  PaintBoreSurface(painter);
  PaintPorts(painter);
  PaintWalls(painter);
}

}  // namespace

void PaintStillParts(QPainter& painter) {
  PaintPipes(painter);
  PaintFittings(painter);
  PaintHousing(painter);
}

}  // namespace zav::frames::drawing
