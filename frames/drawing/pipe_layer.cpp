#include "frames/drawing/pipe_layer.h"

#include "frames/drawing/pipe_geometry.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/drawing/tube_shading.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {
namespace {

// The pipes never overlap, so each pixel takes the one that covers it most.
QColor PipesAt(QPointF p) {
  const QColor flared = TubeColour(FlaredPipeLook, FlaredPipeSpot(InLeftHalf(p)));
  const QColor loop = TubeColour(LoopPipeLook, LoopPipeSpot(p));
  return flared.alpha() >= loop.alpha() ? flared : loop;
}

QImage MakePipeLayer() {
  QImage layer(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  for (int y = DrawingTop; y <= DrawingBottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = DrawingLeft; x <= DrawingRight; ++x) {
      row[x] = qPremultiply(PipesAt(QPointF(x, y)).rgba());
    }
  }
  return layer;
}

}  // namespace

const QImage& PipeLayer() {
  static const QImage layer = MakePipeLayer();
  return layer;
}

}  // namespace zav::frames::drawing
