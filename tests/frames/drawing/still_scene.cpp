#include "still_scene.h"

#include "frames/drawing/canvas.h"
#include "frames/drawing/still_parts.h"

namespace zav::frames::drawing::testing {

const QImage& StillScene() {
  static const QImage scene = PaintOnto(BlankFrame(), PaintStillParts);
  return scene;
}

}  // namespace zav::frames::drawing::testing
