#pragma once

#include <cstddef>

namespace zav::frames {

// Every frame picture is 1000 x 370 pixels. Decoded, it is 32-bit
// 0xffRRGGBB pixels (QImage::Format_RGB32), rows back to back.
inline constexpr int PictureWidth = 1000;
inline constexpr int PictureHeight = 370;
inline constexpr int PictureBytesPerPixel = 4;
inline constexpr std::size_t PictureStride = std::size_t{PictureWidth} * PictureBytesPerPixel;
inline constexpr std::size_t PictureBytes = PictureStride * PictureHeight;

// The frames come in two sets: as drawn for 96 dpi (density 1) and drawn
// at twice that density (2), for screens that Qt scales by more than 1. A
// picture of density d has d times the pixels across and down, and as a
// QImage carries d as its device pixel ratio, so that it covers the same
// 1000 x 370 logical pixels.
inline constexpr int SingleDensity = 1;
inline constexpr int DoubleDensity = 2;
constexpr int PictureWidthAt(int density) { return PictureWidth * density; }
constexpr int PictureHeightAt(int density) { return PictureHeight * density; }
constexpr std::size_t PictureStrideAt(int density) {
  return PictureStride * static_cast<std::size_t>(density);
}
constexpr std::size_t PictureBytesAt(int density) {
  return PictureBytes * static_cast<std::size_t>(density) * static_cast<std::size_t>(density);
}

// The density of the set a screen of the given device pixel ratio needs:
// the 96-dpi set at a ratio of 1 or less (shown pixel for pixel at 1), the
// set at twice the density above (pixel for pixel at 2, reduced smoothly
// between 1 and 2, enlarged smoothly above 2).
constexpr int DensityFor(double devicePixelRatio) {
  return devicePixelRatio > 1.0 ? DoubleDensity : SingleDensity;
}

}  // namespace zav::frames
