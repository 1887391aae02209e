#include "frames/drawing/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "frames/drawing/canvas.h"
#include "frames/drawing/counterweight_outline.h"
#include "frames/drawing/crank_parts.h"
#include "frames/drawing/disc.h"
#include "frames/drawing/kinematics.h"
#include "frames/drawing/piston_outline.h"
#include "frames/drawing/piston_painting.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

const QColor Ground{26, 28, 34};
const QColor BoreGreen = LightGreen.darker(130);
const QColor PistonEdge{150, 150, 145};

// Large enough that even at 16 px the corner pixels stay clear.
constexpr double GroundCornerShare = 0.22;
constexpr double GroundMarginShare = 1.0 / 32.0;

constexpr Side IconSide = Side::Left;

// The square of the picture an icon shows, in picture pixels: from the back
// of the piston to beyond the counterweight, or closer around the rod.
struct CutOut {
  QPointF centre;
  double side;
};
constexpr CutOut WideCut{{218.0, 205.0}, 290.0};
constexpr CutOut CloseCut{{205.0, 205.0}, 240.0};

CutOut CutFor(int size) { return size < IconCloseUpBelow ? CloseCut : WideCut; }

// Grey along the bore walls, white along the axis: a lit cylinder.
QLinearGradient PistonShading() {
  QLinearGradient shading(0.0, BoreTop - 0.5, 0.0, BoreBottom + 0.5);
  shading.setColorAt(0.0, PistonEdge);
  shading.setColorAt(0.3, White);
  shading.setColorAt(0.7, White);
  shading.setColorAt(1.0, PistonEdge);
  return shading;
}

// The housing in icon pixel rows: each wall edge on a pixel boundary, each
// wall at least one pixel thick.
struct HousingRows {
  double outerTop;
  double innerTop;
  double innerBottom;
  double outerBottom;
};

HousingRows HousingRowsFor(int size) {
  const QTransform place = IconPlacement(size);
  const auto row = [&](double pictureY) {
    return std::round(place.map(QPointF(0.0, pictureY)).y());
  };
  const double outerTop = row(HousingTop - 0.5);
  const double outerBottom = row(HousingBottom + 0.5);
  return {outerTop, std::max(outerTop + 1.0, row(BoreTop - 0.5)),
          std::min(outerBottom - 1.0, row(BoreBottom + 0.5)), outerBottom};
}

void PaintHousingBand(QPainter& painter, const HousingRows& rows, int size) {
  painter.fillRect(QRectF(0.0, rows.outerTop, size, rows.outerBottom - rows.outerTop), LightGreen);
  painter.fillRect(QRectF(0.0, rows.innerTop, size, rows.innerBottom - rows.innerTop), BoreGreen);
}

// The placement stretched up or down by up to a pixel so that what fills
// the bore in the pictures fills the bore between the walls as drawn.
QTransform FitToBore(const HousingRows& rows, int size) {
  const QTransform place = IconPlacement(size);
  const double top = place.map(QPointF(0.0, BoreTop - 0.5)).y();
  const double bottom = place.map(QPointF(0.0, BoreBottom + 0.5)).y();
  const double stretch = (rows.innerBottom - rows.innerTop) / (bottom - top);
  return place * QTransform(1.0, 0.0, 0.0, stretch, 0.0, rows.innerTop - top * stretch);
}

void PaintCounterweight(QPainter& painter, QPointF crankPin) {
  QPainterPath weight;
  weight.addPolygon(CounterweightOutline(CrankCentre(IconSide), crankPin));
  painter.fillPath(weight, Blue);
}

// Small icons get the piston's outline shaded as a cylinder: its grey strips
// and tick marks would only blur into a grey haze.
void PaintIconPiston(QPainter& painter, double pinX, int size) {
  if (size < IconCloseUpBelow) {
    painter.fillPath(PistonPlacement(IconSide, pinX).map(PistonSilhouette()), PistonShading());
  } else {
    PaintPiston(painter, IconSide, pinX);
  }
}

// In picture coordinates and back to front, as in the pictures.
void PaintPistonAndJournal(QPainter& painter, double pinX, int size) {
  painter.fillPath(Disc(CrankCentre(IconSide), JournalRadius), Blue);
  PaintIconPiston(painter, pinX, size);
}

QImage Square(int size, const QColor& colour) {
  return FilledPicture(QSize(size, size), QImage::Format_ARGB32_Premultiplied, colour);
}

// The whole square, before it is cut to the rounded ground.
QImage DrawCutOut(int size) {
  const QPointF crankPin = CrankPin(IconSide, IconCrankAngleDeg);
  const QPointF pistonPin = PistonPin(IconSide, IconCrankAngleDeg);
  const HousingRows rows = HousingRowsFor(size);
  return PaintOnto(Square(size, Ground), [&](QPainter& painter) {
    painter.setTransform(IconPlacement(size));
    PaintCounterweight(painter, crankPin);
    painter.resetTransform();
    PaintHousingBand(painter, rows, size);
    painter.setTransform(FitToBore(rows, size));
    PaintPistonAndJournal(painter, pistonPin.x(), size);
    painter.setTransform(IconPlacement(size));
    PaintRodAndPins(painter, pistonPin, crankPin);
  });
}

}  // namespace

QTransform IconPlacement(int size) {
  const CutOut cut = CutFor(size);
  const double scale = size / cut.side;
  QTransform place;
  place.translate(size / 2.0, size / 2.0);
  place.scale(scale, scale);
  place.translate(-cut.centre.x(), -cut.centre.y());
  return place;
}

QRectF IconGroundRect(int size) {
  const double margin = std::floor(size * GroundMarginShare);
  return QRectF(margin, margin, size - 2.0 * margin, size - 2.0 * margin);
}

QImage DrawAppIcon(int size) {
  const QRectF rect = IconGroundRect(size);
  const double corner = GroundCornerShare * rect.width();
  QPainterPath ground;
  ground.addRoundedRect(rect, corner, corner);

  // Filling the rounded outline with the cut-out as its texture keeps the
  // rounded corners antialiased, which a clip path would not.
  const QImage icon = PaintOnto(Square(size, Qt::transparent), [&](QPainter& painter) {
    painter.fillPath(ground, QBrush(DrawCutOut(size)));
  });
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace zav::frames::drawing
