#pragma once

#include <QImage>

#include <vector>

namespace zav::frames::drawing {

inline constexpr int JpegQuality = 75;
inline constexpr unsigned short JpegDensityDpi = 96;

// Codes a picture as a baseline JFIF 1.01 file: quality 75, 4:2:0, the
// standard Huffman tables, 96 x 96 dpi, no other segments. A picture that
// libjpeg refuses (empty, or a side beyond its 65500 pixels) throws
// std::runtime_error with libjpeg's message.
std::vector<unsigned char> EncodeJpeg(const QImage& picture);

}  // namespace zav::frames::drawing
