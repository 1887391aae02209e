#include "picture_reading.h"

#include <cmath>

#include "frames/drawing/fine_pixels.h"

namespace zav::frames::drawing::testing {

std::string DensityName(int density) { return std::to_string(density) + "x"; }

int DensityOf(const QImage& picture) {
  return static_cast<int>(std::lround(picture.devicePixelRatio()));
}

int NearestFine(double at, int density) {
  return static_cast<int>(std::floor((at + 0.5) * density));
}

QPoint NearestFine(const QImage& picture, QPointF at) {
  const int density = DensityOf(picture);
  return {NearestFine(at.x(), density), NearestFine(at.y(), density)};
}

QColor ColourAt(const QImage& picture, QPoint p) {
  const int density = DensityOf(picture);
  int red = 0;
  int green = 0;
  int blue = 0;
  for (const FineLine& row : FineLines(p.y(), p.y(), density)) {
    for (const FineLine& column : FineLines(p.x(), p.x(), density)) {
      const QRgb pixel = picture.pixel(column.index, row.index);
      red += qRed(pixel);
      green += qGreen(pixel);
      blue += qBlue(pixel);
    }
  }
  const double count = density * density;
  const auto mean = [count](int sum) { return static_cast<int>(std::lround(sum / count)); };
  return {mean(red), mean(green), mean(blue)};
}

}  // namespace zav::frames::drawing::testing
