#pragma once

#include <QColor>
#include <QRectF>

namespace zav::frames::drawing {

// Picture coordinates: x is the column, y the row, both in pixels of the
// 1000 x 370 frame; 1.79 px make a millimetre.
inline constexpr double PxPerMm = 1.79;
inline constexpr double AxisY = 205.2;
inline constexpr double MiddleX = 500.0;

// The housing: outer rectangle and the inner edges of its walls.
inline constexpr double HousingLeft = 48.0;
inline constexpr double HousingRight = 952.0;
inline constexpr double HousingTop = 125.0;
inline constexpr double HousingBottom = 285.0;
inline constexpr double BoreTop = 134.0;
inline constexpr double BoreBottom = 277.0;
inline constexpr double BoreLeft = 51.0;
inline constexpr double BoreRight = 949.0;

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor LightGreen{165, 211, 102};
inline const QColor Blue{112, 125, 195};
inline const QColor Orange{231, 151, 62};
inline const QColor Red{250, 0, 0};

}  // namespace zav::frames::drawing
