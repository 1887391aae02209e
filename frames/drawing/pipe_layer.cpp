#include "frames/drawing/pipe_layer.h"

#include <vector>

#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/pipe_geometry.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/drawing/tube_shading.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {
namespace {

// The pipes never overlap, so each pixel takes the one that covers it most.
// A pixel `size` picture pixels wide is centred at p.
QColor PipesAt(QPointF p, double size) {
  const QColor flared = TubeColour(FlaredPipeLook, FlaredPipeSpot(InLeftHalf(p)), size);
  const QColor loop = TubeColour(LoopPipeLook, LoopPipeSpot(p), size);
  return flared.alpha() >= loop.alpha() ? flared : loop;
}

QImage MakePipeLayer(int density) {
  QImage layer(PictureWidthAt(density), PictureHeightAt(density),
               QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  layer.setDevicePixelRatio(density);
  const std::vector<FineLine> columns = FineLines(DrawingLeft, DrawingRight, density);
  for (const FineLine& row : FineLines(DrawingTop, DrawingBottom, density)) {
    auto* pixels = reinterpret_cast<QRgb*>(layer.scanLine(row.index));
    for (const FineLine& column : columns) {
      const QPointF centre(column.centre, row.centre);
      pixels[column.index] = qPremultiply(PipesAt(centre, column.width).rgba());
    }
  }
  return layer;
}

}  // namespace

const QImage& PipeLayer(int density) {
  static const QImage single = MakePipeLayer(SingleDensity);
  if (density == SingleDensity) {
    return single;
  }
  static const QImage twice = MakePipeLayer(DoubleDensity);
  return twice;
}

}  // namespace zav::frames::drawing
