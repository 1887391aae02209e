#include "drawn_frames.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "frames/drawing/frame_painter.h"

namespace zav::frames::drawing::testing {
namespace {

constexpr int ColourTolerance = 6;

bool Near(QRgb pixel, int r, int g, int b) {
  return std::abs(qRed(pixel) - r) <= ColourTolerance &&
         std::abs(qGreen(pixel) - g) <= ColourTolerance &&
         std::abs(qBlue(pixel) - b) <= ColourTolerance;
}

}  // namespace

const QImage& DrawnFrame(int k, int density) {
  static std::map<std::pair<int, int>, QImage> drawn;
  auto frame = drawn.find({k, density});
  if (frame == drawn.end()) {
    frame = drawn.emplace(std::pair(k, density), DrawFrame(k, density)).first;
  }
  return frame->second;
}

Paint PaintOf(QRgb pixel) {
  if (Near(pixel, 112, 125, 195)) {
    return Paint::Blue;
  }
  if (Near(pixel, 231, 151, 62)) {
    return Paint::Orange;
  }
  if (Near(pixel, 250, 0, 0)) {
    return Paint::Red;
  }
  if (Near(pixel, 255, 255, 255)) {
    return Paint::White;
  }
  if (Near(pixel, 0, 0, 0)) {
    return Paint::Black;
  }
  return Paint::Other;
}

double BlueOverBlack(QRgb pixel) {
  const double cover = qBlue(pixel) / 195.0;
  const bool blueHue = std::abs(qRed(pixel) - cover * 112) <= ColourTolerance &&
                       std::abs(qGreen(pixel) - cover * 125) <= ColourTolerance;
  return blueHue ? cover : 0.0;
}

bool IsFlapRed(QRgb pixel) {
  return qRed(pixel) > 40 && qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 2 * qBlue(pixel) &&
         PaintOf(pixel) != Paint::Red;
}

}  // namespace zav::frames::drawing::testing
