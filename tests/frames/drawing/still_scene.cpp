#include "still_scene.h"

#include <map>

#include "frames/drawing/canvas.h"
#include "frames/drawing/still_parts.h"

namespace zav::frames::drawing::testing {

const QImage& StillScene(int density) {
  static std::map<int, QImage> scenes;
  auto scene = scenes.find(density);
  if (scene == scenes.end()) {
    scene = scenes.emplace(density, PaintOnto(BlankFrame(density), PaintStillParts)).first;
  }
  return scene->second;
}

}  // namespace zav::frames::drawing::testing
