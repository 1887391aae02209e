#pragma once

#include <QImage>

#include <vector>

namespace zav::frames::drawing {

inline constexpr int JpegQuality = 75;
inline constexpr unsigned short JpegDensityDpi = 96;
// The pictures at twice the density have twice the pixels across each
// edge: a higher quality keeps the ringing around the black ticks and the
// pin rings below what shows, and the whole set must stay within 2.5 MB;
// 85 is the highest quality that does (one more adds 3%, over the limit).
inline constexpr int DoubleDensityJpegQuality = 85;

// Codes a picture as a baseline JFIF 1.01 file: 4:2:0, the standard Huffman
// tables, no other segments, of the given quality and of 96 dpi times the
// picture's device pixel ratio (192 dpi for a picture drawn at twice the
// density). A picture that libjpeg refuses (empty, or a side beyond its
// 65500 pixels) throws std::runtime_error with libjpeg's message.
std::vector<unsigned char> EncodeJpeg(const QImage& picture, int quality = JpegQuality);

}  // namespace zav::frames::drawing
