#include "layout/pointer_position.h"

#include "layout/window_layout.h"

namespace zav::layout {

PointerPosition PointerPositionFromClientPixel(int column, int row) {
  const auto across = static_cast<float>(column - InnerLeft);
  const auto down = static_cast<float>(row - InnerTop);
  return {across * InnerWidthUnits / static_cast<float>(InnerWidth),
          down * InnerHeightUnits / static_cast<float>(InnerHeight)};
}

bool InInnerArea(int column, int row) {
  return column >= InnerLeft && column < InnerLeft + InnerWidth && row >= InnerTop &&
         row < InnerTop + InnerHeight;
}

}  // namespace zav::layout
