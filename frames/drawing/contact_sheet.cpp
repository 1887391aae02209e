#include "frames/drawing/contact_sheet.h"

#include <QPainter>

namespace zav::frames::drawing {
namespace {

constexpr int Columns = 3;
constexpr int Gap = 6;
constexpr double Scale = 0.5;

}  // namespace

QImage ContactSheet(std::span<const QImage> frames) {
  if (frames.empty()) {
    return {};
  }
  const int cellWidth = static_cast<int>(frames[0].width() * Scale);
  const int cellHeight = static_cast<int>(frames[0].height() * Scale);
  const int count = static_cast<int>(frames.size());
  const int rows = (count + Columns - 1) / Columns;
  QImage sheet(Gap + Columns * (cellWidth + Gap), Gap + rows * (cellHeight + Gap),
               QImage::Format_RGB32);
  sheet.fill(QColor(64, 64, 64));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i < count; ++i) {
    const QRect cell(Gap + (i % Columns) * (cellWidth + Gap),
                     Gap + (i / Columns) * (cellHeight + Gap), cellWidth, cellHeight);
    painter.drawImage(cell, frames[static_cast<std::size_t>(i)]);
  }
  return sheet;
}

}  // namespace zav::frames::drawing
