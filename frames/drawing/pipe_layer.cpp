#include "frames/drawing/pipe_layer.h"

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

// Picture coordinates name the centres of the pixels at density 1; pixel i
// at density d has its centre (i + 0.5) / d - 0.5 of them along.
double CentreOf(int pixel, int density) { return (pixel + 0.5) / density - 0.5; }

QImage MakePipeLayer(int density) {
  QImage layer(PictureWidthAt(density), PictureHeightAt(density),
               QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  layer.setDevicePixelRatio(density);
  const double size = 1.0 / density;
  for (int y = DrawingTop * density; y < (DrawingBottom + 1) * density; ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = DrawingLeft * density; x < (DrawingRight + 1) * density; ++x) {
      const QPointF centre(CentreOf(x, density), CentreOf(y, density));
      row[x] = qPremultiply(PipesAt(centre, size).rgba());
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
