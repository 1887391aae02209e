#pragma once

#include <QColor>
#include <QRectF>

#include <algorithm>

namespace zav::frames::drawing {

// Picture coordinates: x is the column, y the row, both in pixels of the
// 1000 x 370 frame; 1.79 px make a millimetre. Fractional values refer to
// pixel centres, so pixel (x, y) covers x - 0.5 to x + 0.5.
inline constexpr double PxPerMm = 1.79;
inline constexpr double AxisY = 205.2;
inline constexpr double MiddleX = 500.0;

// Everything drawn lies within these columns and rows; the rest is black.
inline constexpr int DrawingLeft = 2;
inline constexpr int DrawingRight = 998;
inline constexpr int DrawingTop = 8;
inline constexpr int DrawingBottom = 362;

// The housing: outer rectangle and the inner edges of its walls, as the
// first and last pixel column or row of each. The bore's rows are whole
// rows, which the piston and the bore's shading fill exactly.
inline constexpr double HousingLeft = 48.0;
inline constexpr double HousingRight = 952.0;
inline constexpr double HousingTop = 125.0;
inline constexpr double HousingBottom = 285.0;
inline constexpr int BoreTop = 134;
inline constexpr int BoreBottom = 277;
inline constexpr double BoreLeft = 51.0;
inline constexpr double BoreRight = 949.0;

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor LightGreen{165, 211, 102};
inline const QColor Blue{112, 125, 195};
inline const QColor Orange{231, 151, 62};
inline const QColor Red{250, 0, 0};

// The pixels from column `left` to `right` and row `top` to `bottom`, all
// included, in picture coordinates.
constexpr QRectF PixelBlock(double left, double top, double right, double bottom) {
  return QRectF(left - 0.5, top - 0.5, right - left + 1.0, bottom - top + 1.0);
}

// The column that mirrors column x about the middle of the engine.
constexpr double MirrorX(double x) { return 2.0 * MiddleX - x; }

// p itself in the left half of the picture, its mirror image in the right
// half: where a part is its own mirror image, what lies there.
constexpr QPointF InLeftHalf(QPointF p) { return {std::min(p.x(), MirrorX(p.x())), p.y()}; }

}  // namespace zav::frames::drawing
