#include "frames/drawing/fine_pixels.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zav::frames::drawing {
namespace {

// Picture pixel x covers fine pixels x * density to x * density + density - 1.
int FirstFineOf(double pictureLine, int density) {
  return static_cast<int>(std::lround(pictureLine * density));
}

}  // namespace

int DensityOf(const QPainter& painter) {
  return static_cast<int>(std::lround(painter.device()->devicePixelRatio()));
}

double FineCentre(int index, int density) { return (index + 0.5) / density - 0.5; }

std::vector<FineLine> FineLines(double first, double last, int density) {
  const int from = FirstFineOf(first, density);
  const int to = FirstFineOf(last + 1.0, density);
  std::vector<FineLine> lines;
  lines.reserve(static_cast<std::size_t>(std::max(to - from, 0)));
  for (int i = from; i < to; ++i) {
    lines.push_back({i, FineCentre(i, density), 1.0 / density});
  }
  return lines;
}

QRectF FineRow(const FineLine& row, double left, double right) {
  return {left - 0.5, row.centre - row.width / 2.0, right - left + 1.0, row.width};
}

QRectF FineColumn(const FineLine& column, double top, double bottom) {
  return {column.centre - column.width / 2.0, top - 0.5, column.width, bottom - top + 1.0};
}

}  // namespace zav::frames::drawing
