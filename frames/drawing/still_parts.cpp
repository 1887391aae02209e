#include "frames/drawing/still_parts.h"

#include <QPainter>

#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {

void PaintPipes(QPainter& /*painter*/) {}

void PaintFittings(QPainter& /*painter*/) {}

void PaintHousing(QPainter& painter) {
  painter.fillRect(QRectF(HousingLeft, HousingTop, HousingRight - HousingLeft + 1,
                          HousingBottom - HousingTop + 1),
                   LightGreen);
  painter.fillRect(QRectF(BoreLeft, BoreTop, BoreRight - BoreLeft + 1, BoreBottom - BoreTop + 1),
                   QColor(168, 210, 102).darker(130));
}

}  // namespace zav::frames::drawing
