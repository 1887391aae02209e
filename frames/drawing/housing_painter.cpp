#include "frames/drawing/housing_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/housing_geometry.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

// The bore shading lifted toward the port glow, row for row.
QLinearGradient PortFace() {
  QLinearGradient face(0.0, BoreTop, 0.0, BoreBottom);
  for (const ColourStop& stop : BoreShadingRows) {
    face.setColorAt((stop.at - BoreTop) / (BoreBottom - BoreTop),
                    Mix(stop.colour, PortGlow, PortLightening));
  }
  return face;
}

QPainterPath PortOutline(double x, double y) {
  const double halfHeight = PortHalfHeight(y);
  QPainterPath outline;
  outline.addEllipse(QRectF(x - PortRadius, y - halfHeight, 2.0 * PortRadius, 2.0 * halfHeight));
  return outline;
}

void PaintPort(QPainter& painter, double x, const PortRow& row) {
  const QPainterPath outline = PortOutline(x, row.y);
  painter.fillPath(outline, PortFace());
  // What is left of the port after moving it away from the axis by the
  // crescent's depth lies on its side toward the axis.
  const double awayFromAxis = row.y < AxisY ? -1.0 : 1.0;
  const QPainterPath crescent =
      outline.subtracted(outline.translated(0.0, awayFromAxis * row.crescentDepth));
  QColor shade = PortCrescent;
  shade.setAlphaF(static_cast<float>(row.crescentStrength));
  painter.fillPath(crescent, shade);
}

}  // namespace

void PaintBoreSurface(QPainter& painter) {
  for (const FineLine& row : FineLines(BoreTop, BoreBottom, DensityOf(painter))) {
    painter.fillRect(FineRow(row, BoreLeft, BoreRight), Interpolate(BoreShadingRows, row.centre));
  }
}

void PaintPorts(QPainter& painter) {
  for (const double x : {LeftPortColumnX, RightPortColumnX}) {
    for (const PortRow& row : PortRows) {
      PaintPort(painter, x, row);
    }
  }
}

void PaintWalls(QPainter& painter) {
  painter.fillRect(PixelBlock(HousingLeft, HousingTop, HousingRight, BoreTop - 1), LightGreen);
  painter.fillRect(PixelBlock(HousingLeft, BoreBottom + 1, HousingRight, HousingBottom),
                   LightGreen);
  painter.fillRect(PixelBlock(HousingLeft, HousingTop, BoreLeft - 1, HousingBottom), LightGreen);
  painter.fillRect(PixelBlock(BoreRight + 1, HousingTop, HousingRight, HousingBottom), LightGreen);
}

}  // namespace zav::frames::drawing
