#include "frames/drawing/piston_outline.h"

#include <QPolygonF>

#include <algorithm>
#include <iterator>

#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

// The barrel's upper outline from the shoulder to the crown: the slanting
// boundary with the middle section, the section band's last row, the groove
// stepping in by 5 px, and the crown corner.
constexpr QPointF BarrelUpperOutline[] = {
    {160.0, 166.0}, {172.0, 152.0}, {172.0, 141.5}, {188.0, 141.5}, {188.0, 146.5}, {226.0, 146.5},
    {226.0, 141.5}, {280.0, 142.0}, {284.0, 144.0}, {288.0, 147.0}, {292.0, 150.0}, {296.0, 155.0}};

QPointF MirrorRow(QPointF p) { return {p.x(), 2.0 * BoreMiddleY - p.y()}; }

// An upper-half outline that starts and ends on the middle of the bore,
// followed by its mirror image, as one closed shape.
QPainterPath MirroredOutline(const QPolygonF& upper) {
  QPolygonF whole = upper;
  std::transform(upper.crbegin(), upper.crend(), std::back_inserter(whole), MirrorRow);
  QPainterPath path;
  path.addPolygon(whole);
  path.closeSubpath();
  return path;
}

}  // namespace

QRectF StripRect(const PistonStrip& strip) {
  return QRectF(QPointF(strip.uFrom, TopEdge(strip.rows.first)),
                QPointF(strip.uTo, BottomEdge(strip.rows.last)));
}

QPainterPath MirroredStrip(const PistonStrip& strip) {
  const QRectF upper = StripRect(strip);
  QPainterPath path;
  path.addRect(upper);
  path.addRect(QRectF(MirrorRow(upper.bottomLeft()), MirrorRow(upper.topRight())));
  return path;
}

QPainterPath PistonWindows() {
  const double top = TopEdge(WindowRows.first);
  const double bottom = BottomEdge(WindowRows.last);
  const QPolygonF upper{QPointF(WindowOuterU, bottom), QPointF(WindowOuterU, top),
                        QPointF(WindowInnerTopU, top), QPointF(WindowInnerU, bottom)};
  QPolygonF lower;
  for (const QPointF& p : upper) {
    lower << MirrorRow(p);
  }
  QPainterPath windows;
  windows.addPolygon(upper);
  windows.closeSubpath();
  windows.addPolygon(lower);
  windows.closeSubpath();
  return windows;
}

QPainterPath PistonSlot() {
  QPainterPath slot;
  slot.setFillRule(Qt::WindingFill);
  const QRectF body(QPointF(SlotOuterCentreU, AxisY - SlotRadius),
                    QPointF(SlotInnerCentreU, AxisY + SlotRadius));
  slot.addRect(body);
  slot.addEllipse(QPointF(SlotOuterCentreU, AxisY), SlotRadius, SlotRadius);
  slot.addEllipse(QPointF(SlotInnerCentreU, AxisY), SlotRadius, SlotRadius);
  return slot.simplified();
}

QPainterPath PistonSilhouette() {
  QPainterPath whole;
  whole.addRect(QRectF(QPointF(PistonBackU, TopEdge(PistonFullRows.first)),
                       QPointF(PistonFrontU, BottomEdge(PistonFullRows.last))));
  return whole.subtracted(PistonWindows()).subtracted(PistonSlot());
}

QPainterPath PistonBarrel() {
  QPolygonF upper{QPointF(BarrelUpperOutline[0].x(), BoreMiddleY)};
  for (const QPointF& p : BarrelUpperOutline) {
    upper << p;
  }
  upper << QPointF(upper.back().x(), BoreMiddleY);
  return MirroredOutline(upper);
}

QTransform PistonPlacement(Side side, double pinX) {
  return QTransform(TowardMiddle(side), 0.0, 0.0, 1.0, pinX, 0.0);
}

}  // namespace zav::frames::drawing
