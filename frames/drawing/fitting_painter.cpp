#include "frames/drawing/fitting_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "frames/drawing/disc.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/fitting_geometry.h"
#include "frames/drawing/pipe_geometry.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {
namespace {

QPainterPath Rows(double top, double bottom) {
  QPainterPath rows;
  rows.addRect(QRectF(0.0, top, PictureWidth, bottom - top));
  return rows;
}

// Dark at the face's edge away from the housing, light at the wall.
QLinearGradient DomeShading(QPointF centre, double faceRadius) {
  const bool above = centre.y() < AxisY;
  const double far = above ? centre.y() - faceRadius : centre.y() + faceRadius;
  const double wall = above ? HousingTop - 0.5 : HousingBottom + 0.5;
  QLinearGradient shading(0.0, far, 0.0, wall);
  shading.setColorAt(0.0, DomeFarColour);
  shading.setColorAt(1.0, DomeNearColour);
  return shading;
}

// The housing, painted later, cuts the dome off at its wall.
void PaintDome(QPainter& painter, QPointF centre, double radius) {
  const double face = radius - DomeRimWidth;
  painter.fillPath(Disc(centre, radius), LightGreen);
  painter.fillPath(Disc(centre, face), DomeShading(centre, face));
}

// Where this dome lies over the loop pipe it has no rim and its face
// reaches out to the full radius, down to where the pipe shows again.
void PaintDomeOverLoopPipe(QPainter& painter, QPointF centre, double radius) {
  const double face = radius - DomeRimWidth;
  const QPainterPath abovePipe = Rows(0.0, LoopRunTop);
  const QPainterPath overPipe = Rows(LoopRunTop, LowerLargeDomeFaceBottom + 0.5);
  painter.fillPath(Disc(centre, radius).intersected(abovePipe), LightGreen);
  painter.fillPath(
      Disc(centre, face).intersected(abovePipe).united(Disc(centre, radius).intersected(overPipe)),
      DomeShading(centre, face));
}

// The colour of the column centred at x: the edge lines are whole picture
// columns, the profile between them is shaded at each column's centre.
QColor RedTubeColumn(double x) {
  const double insideLeftEdge = RedTubeLeft + RedTubeEdgeWidth - 0.5;
  const double insideRightEdge = RedTubeRight - RedTubeEdgeWidth + 0.5;
  if (x < insideLeftEdge || x > insideRightEdge) {
    return RedTubeEdge;
  }
  return Interpolate(RedTubeProfile, x);
}

}  // namespace

void PaintDomes(QPainter& painter) {
  PaintDome(painter, UpperLargeDomeCentre, LargeDomeRadius);
  PaintDomeOverLoopPipe(painter, LowerLargeDomeCentre, LargeDomeRadius);
  PaintDome(painter, UpperSmallDomeCentre, SmallDomeRadius);
  PaintDome(painter, LowerSmallDomeCentre, SmallDomeRadius);
}

void PaintRedTube(QPainter& painter) {
  constexpr int rimTop = RedTubeBottom - RedTubeRimHeight + 1;
  for (const FineLine& column : FineLines(RedTubeLeft, RedTubeRight, DensityOf(painter))) {
    painter.fillRect(FineColumn(column, RedTubeTop, rimTop - 1), RedTubeColumn(column.centre));
  }
  painter.fillRect(PixelBlock(RedTubeLeft, rimTop, RedTubeRight, RedTubeBottom), RedTubeRim);
}

}  // namespace zav::frames::drawing
