#pragma once

#include <QPainterPath>

namespace zav::frames::drawing {

inline QPainterPath Disc(QPointF centre, double radius) {
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  return disc;
}

}  // namespace zav::frames::drawing
