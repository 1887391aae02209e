#include "frames/drawing/housing_geometry.h"

#include <cmath>

#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {

double PortHalfHeight(double y) {
  const double height = (y - AxisY) / BoreRadius;
  return PortRadius * std::sqrt(1.0 - height * height);
}

}  // namespace zav::frames::drawing
