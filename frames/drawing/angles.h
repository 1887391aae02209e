#pragma once

#include <numbers>

namespace zav::frames::drawing {

// The drawings give angles in degrees; the trigonometry of <cmath> takes
// and gives radians.
constexpr double Radians(double deg) { return deg * std::numbers::pi / 180.0; }
constexpr double Degrees(double rad) { return rad * 180.0 / std::numbers::pi; }

}  // namespace zav::frames::drawing
