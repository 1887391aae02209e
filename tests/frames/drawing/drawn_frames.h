#pragma once

#include <QImage>
#include <QRgb>

namespace zav::frames::drawing::testing {

// Frame k (0..17) as the tool draws it at the given density, drawn when
// first asked for and kept for the rest of the test program.
const QImage& DrawnFrame(int k, int density);

// The flat colours of the moving parts, told apart from everything else in
// a frame; a pixel on an anti-aliased edge is Other.
enum class Paint { Blue, Orange, Red, White, Black, Other };

Paint PaintOf(QRgb pixel);

// How much of a pixel a blue part covers where it lies over the black
// background: 1 for a full pixel, 0 where the pixel is not blue over black.
double BlueOverBlack(QRgb pixel);

// Dark red of a flap blended over anything but another red.
bool IsFlapRed(QRgb pixel);

}  // namespace zav::frames::drawing::testing
