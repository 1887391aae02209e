#pragma once

namespace zav::layout {

struct PointerPosition {
  float x;
  float y;
};

// Maps the client pixel under the pointer to the picture area's units.
// Pixels left of or above the inner area give negative coordinates.
PointerPosition PointerPositionFromClientPixel(int column, int row);

// Whether the client pixel lies in the inner area: the only place pointer
// moves are reported from, unless a button pressed there is held.
bool InInnerArea(int column, int row);

}  // namespace zav::layout
