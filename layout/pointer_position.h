#pragma once

namespace zav::layout {

struct PointerPosition {
  float x;
  float y;
};

// Maps the client pixel under the pointer to the picture area's units.
// Pixels left of or above the inner area give negative coordinates.
PointerPosition PointerPositionFromClientPixel(int column, int row);

}  // namespace zav::layout
