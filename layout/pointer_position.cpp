#include "controls/pointer_position.h"

#include "app/window_layout.h"

namespace zav::controls {

PointerPosition PointerPositionFromClientPixel(int column, int row) {
  const auto across = static_cast<float>(column - app::InnerLeft);
  const auto down = static_cast<float>(row - app::InnerTop);
  return {across * app::InnerWidthUnits / static_cast<float>(app::InnerWidth),
          down * app::InnerHeightUnits / static_cast<float>(app::InnerHeight)};
}

}  // namespace zav::controls
