#include "frames/drawing/piston_painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <utility>

#include "frames/drawing/piston_outline.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

const QColor StripGrey{142, 142, 136};
const QColor TickDark{58, 58, 54};
const QColor BlockEdge{96, 95, 90};
const QColor BlockInner{208, 209, 204};
const QColor BlockCentre{250, 250, 247};

// The barrel shading by row, the same in every column.
const std::pair<double, QColor> BarrelRows[] = {
    {141, {89, 89, 81}},    {150, {170, 171, 166}}, {160, {210, 211, 206}}, {170, {236, 237, 232}},
    {182, {255, 255, 255}}, {228, {255, 255, 255}}, {240, {236, 237, 232}}, {250, {211, 212, 207}},
    {260, {172, 172, 170}}, {270, {67, 67, 65}}};

QLinearGradient BarrelShading() {
  const double top = BarrelRows[0].first;
  const double bottom = std::end(BarrelRows)[-1].first;
  QLinearGradient shading(0.0, top, 0.0, bottom);
  for (const auto& [row, colour] : BarrelRows) {
    shading.setColorAt((row - top) / (bottom - top), colour);
  }
  return shading;
}

// Dark along the top and bottom edges, lightening over the shade depth and
// on to near white at the middle; a second gradient darkens the outer end.
void PaintOuterBlock(QPainter& painter) {
  const QRectF block = StripRect(OuterBlock);
  QPainterPath outline;
  outline.addRoundedRect(block, OuterBlockCornerRadius, OuterBlockCornerRadius);

  QLinearGradient rows(0.0, block.top(), 0.0, block.bottom());
  const double depth = OuterBlockShadeDepth / block.height();
  rows.setColorAt(0.0, BlockEdge);
  rows.setColorAt(depth, BlockInner);
  rows.setColorAt(0.5, BlockCentre);
  rows.setColorAt(1.0 - depth, BlockInner);
  rows.setColorAt(1.0, BlockEdge);
  painter.fillPath(outline, rows);

  QLinearGradient outerEnd(block.left(), 0.0, block.left() + OuterBlockShadeDepth, 0.0);
  outerEnd.setColorAt(0.0, BlockEdge);
  outerEnd.setColorAt(1.0, QColor(BlockEdge.red(), BlockEdge.green(), BlockEdge.blue(), 0));
  painter.fillPath(outline, outerEnd);
}

void PaintTickMarks(QPainter& painter) {
  for (const double u : TickMarksU) {
    const PistonStrip tick{u - TickMarkWidth / 2.0, u + TickMarkWidth / 2.0, SectionBandRows};
    painter.fillPath(MirroredStrip(tick), TickDark);
  }
}

}  // namespace

void PaintPiston(QPainter& painter, Side side, double pinX) {
  painter.save();
  painter.setTransform(PistonPlacement(side, pinX), true);
  painter.setPen(Qt::NoPen);
  const QPainterPath solid = PistonSilhouette();
  painter.fillPath(solid, White);
  painter.fillPath(PistonBarrel().intersected(solid), BarrelShading());
  for (const PistonStrip& strip : {Lip, WindowStrip, ShoulderStrip}) {
    painter.fillPath(MirroredStrip(strip), StripGrey);
  }
  PaintOuterBlock(painter);
  PaintTickMarks(painter);
  painter.restore();
}

}  // namespace zav::frames::drawing
