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

}  // namespace zav::frames
