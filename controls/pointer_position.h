#pragma once

namespace zav::controls {

// The picture area's own units: its inner 1000 x 764 pixels span
// 14.8828125 x 29.84375 units, counted from the inner corner at client (2, 2).
inline constexpr int InnerOriginPx = 2;
inline constexpr float InnerWidthPx = 1000.0F;
inline constexpr float InnerHeightPx = 764.0F;
inline constexpr float InnerWidthUnits = 14.8828125F;
inline constexpr float InnerHeightUnits = 29.84375F;

struct PointerPosition {
  float x;
  float y;
};

// Maps the client pixel under the pointer to the picture area's units.
// Pixels left of or above the inner area give negative coordinates.
PointerPosition PointerPositionFromClientPixel(int column, int row);

}  // namespace zav::controls
