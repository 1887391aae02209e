#include "frames/drawing/moving_parts.h"

#include <QPainter>

#include "frames/drawing/kinematics.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

constexpr double PistonBack = 40.0;
constexpr double PistonFront = 306.5;

void PaintDisc(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
}

}  // namespace

void PaintCounterweights(QPainter& /*painter*/, int /*k*/) {}

void PaintFlaps(QPainter& /*painter*/, int /*k*/) {}

void PaintPistons(QPainter& painter, int k) {
  const double theta = CrankAngleDeg(k);
  const double left = LeftPistonPin(theta).x();
  const double right = RightPistonPin(theta).x();
  painter.fillRect(QRectF(left - PistonBack, BoreTop, PistonBack + PistonFront,
                          BoreBottom - BoreTop + 1),
                   White);
  painter.fillRect(QRectF(right - PistonFront, BoreTop, PistonBack + PistonFront,
                          BoreBottom - BoreTop + 1),
                   White);
}

void PaintJournals(QPainter& /*painter*/, int /*k*/) {}

void PaintRodsAndPins(QPainter& painter, int k) {
  const double theta = CrankAngleDeg(k);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintDisc(painter, LeftCrankPin(theta), 30.0, Blue);
  PaintDisc(painter, RightCrankPin(theta), 30.0, Blue);
  PaintDisc(painter, LeftPistonPin(theta), 20.0, Red);
  PaintDisc(painter, RightPistonPin(theta), 20.0, Red);
}

}  // namespace zav::frames::drawing
