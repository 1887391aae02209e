#include "frames/drawing/moving_parts.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/crank_angle.h"
#include "frames/drawing/counterweight_outline.h"
#include "frames/drawing/crank_parts.h"
#include "frames/drawing/disc.h"
#include "frames/drawing/flap_table.h"
#include "frames/drawing/kinematics.h"
#include "frames/drawing/piston_outline.h"
#include "frames/drawing/piston_painting.h"
#include "frames/drawing/pixel_centres.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing {
namespace {

constexpr Side BothSides[] = {Side::Left, Side::Right};

// The counterweights show only from this far beyond the outer edges of the
// housing walls, as in the measured pictures: at the dead centres the ends of
// their 111 degree arcs come 1.7 px past the top wall and 2.1 px past the
// bottom one (the axis lies below the middle of the housing), so nothing of
// them shows there but a sliver a tenth of a pixel deep.
constexpr double CounterweightWallClearance = 2.0;

constexpr double FlapWidth = 2.0;
const QColor FlapDarkRed{130, 0, 0, 220};

// Where a counterweight may show: above and below the housing.
QPainterPath BeyondTheWalls() {
  const double top = HousingTop - 0.5 - CounterweightWallClearance;
  const double bottom = HousingBottom + 0.5 + CounterweightWallClearance;
  QPainterPath beyond;
  beyond.addRect(QRectF(QPointF(0.0, 0.0), QPointF(PictureWidth, top)));
  beyond.addRect(QRectF(QPointF(0.0, bottom), QPointF(PictureWidth, PictureHeight)));
  return beyond;
}

void PaintFlap(QPainter& painter, const FlapLine& flap) {
  painter.setPen(QPen(FlapDarkRed, FlapWidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(flap.hinge, flap.end);
}

}  // namespace

void PaintCounterweights(QPainter& painter, int k) {
  const PixelCentres centres(painter);
  const double theta = engine::CrankAngleDegrees(k);
  for (const Side side : BothSides) {
    QPainterPath weight;
    weight.addPolygon(CounterweightOutline(CrankCentre(side), CrankPin(side, theta)));
    painter.fillPath(weight.intersected(BeyondTheWalls()), Blue);
  }
}

void PaintFlaps(QPainter& painter, int k) {
  const PixelCentres centres(painter);
  for (const Side side : BothSides) {
    PaintFlap(painter, UpperFlap(side, k));
    PaintFlap(painter, LowerFlap(side, k));
  }
}

void PaintPistons(QPainter& painter, int k) {
  const PixelCentres centres(painter);
  const double theta = engine::CrankAngleDegrees(k);
  for (const Side side : BothSides) {
    PaintPiston(painter, side, PistonPin(side, theta).x());
  }
}

// The journal shows only through the slot of its piston.
void PaintJournals(QPainter& painter, int k) {
  const PixelCentres centres(painter);
  const double theta = engine::CrankAngleDegrees(k);
  for (const Side side : BothSides) {
    const QTransform piston = PistonPlacement(side, PistonPin(side, theta).x());
    const QPainterPath slot = piston.map(PistonSlot());
    painter.fillPath(Disc(CrankCentre(side), JournalRadius).intersected(slot), Blue);
  }
}

void PaintRodsAndPins(QPainter& painter, int k) {
  const PixelCentres centres(painter);
  const double theta = engine::CrankAngleDegrees(k);
  for (const Side side : BothSides) {
    PaintRodAndPins(painter, PistonPin(side, theta), CrankPin(side, theta));
  }
}

}  // namespace zav::frames::drawing
