#include "frames/changing_part.h"

#include <cstring>

namespace zav::frames {
namespace {

// The columns of one row in which two 32-bit pictures differ.
QRect RowDifference(const QImage& a, const QImage& b, int row) {
  const auto* left = reinterpret_cast<const quint32*>(a.constScanLine(row));
  const auto* right = reinterpret_cast<const quint32*>(b.constScanLine(row));
  const int width = a.width();
  if (std::memcmp(left, right, static_cast<std::size_t>(width) * sizeof(quint32)) == 0) {
    return {};
  }
  int first = 0;
  while (left[first] == right[first]) {
    ++first;
  }
  int last = width - 1;
  while (left[last] == right[last]) {
    --last;
  }
  return {first, row, last - first + 1, 1};
}

// The pixels in which any picture differs from the first.
QRect PixelsThatChange(std::span<const QImage> pictures) {
  QRect part;
  const QImage& first = pictures.front();
  for (const QImage& picture : pictures.subspan(1)) {
    if (picture.size() != first.size() || picture.format() != first.format() ||
        picture.depth() != 32) {
      part |= first.rect() | picture.rect();
      continue;
    }
    for (int row = 0; row < picture.height(); ++row) {
      part |= RowDifference(first, picture, row);
    }
  }
  return part;
}

// The logical pixels of a picture of `density` that hold the given ones.
QRect Logical(const QRect& pixels, int density) {
  if (pixels.isNull() || density <= 1) {
    return pixels;
  }
  return {QPoint(pixels.left() / density, pixels.top() / density),
          QPoint(pixels.right() / density, pixels.bottom() / density)};
}

}  // namespace

QRect ChangingPart(std::span<const QImage> pictures) {
  if (pictures.empty()) {
    return {};
  }
  const auto density = static_cast<int>(pictures.front().devicePixelRatio());
  return Logical(PixelsThatChange(pictures), density);
}

}  // namespace zav::frames
