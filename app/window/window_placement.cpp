#include "app/window/window_placement.h"

#include <algorithm>
#include <cmath>

namespace zav::app {
namespace {

int LogicalCeil(int devicePixels, double scale) {
  return static_cast<int>(std::ceil(devicePixels / scale));
}

// One direction: where a span of `size` starts, centred on the screen's span
// and pushed back into the available span; its start wins where it does not
// fit.
int Start(int screenStart, int screenSize, int availableStart, int availableSize, int size) {
  const int centred = screenStart + (screenSize - size) / 2;
  return std::max(availableStart, std::min(centred, availableStart + availableSize - size));
}

}  // namespace

QPoint ClientTopLeft(const PlacementInput& input) {
  const QMargins frame(LogicalCeil(input.frame.left(), input.scale),
                       LogicalCeil(input.frame.top(), input.scale),
                       LogicalCeil(input.frame.right(), input.scale),
                       LogicalCeil(input.frame.bottom(), input.scale));
  const QSize whole = input.client.grownBy(frame);
  const QRect& screen = input.screen;
  const QRect& available = input.available;
  const int left =
      Start(screen.x(), screen.width(), available.x(), available.width(), whole.width());
  const int top =
      Start(screen.y(), screen.height(), available.y(), available.height(), whole.height());
  return {left + frame.left(), top + frame.top()};
}

}  // namespace zav::app
