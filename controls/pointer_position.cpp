#include "controls/pointer_position.h"

namespace zav::controls {

PointerPosition PointerPositionFromClientPixel(int column, int row) {
  const auto across = static_cast<float>(column - InnerOriginPx);
  const auto down = static_cast<float>(row - InnerOriginPx);
  return {across * InnerWidthUnits / InnerWidthPx,
          down * InnerHeightUnits / InnerHeightPx};
}

}  // namespace zav::controls
