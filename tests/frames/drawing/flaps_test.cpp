// The opening of each flap, measured from the pixels of the drawn frames.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "drawn_frames.h"
#include "frames/drawing/angles.h"

namespace zav::frames::drawing::testing {
namespace {

struct FlapOpening {
  int k;
  double upper;
  double lowerLeft;
  double lowerRight;
};

// Degrees from the closed position.
constexpr std::array<FlapOpening, 18> Openings{{
    {0, 0, 12, 7},  {1, 0, 0, 0},   {2, 10, 0, 0},   {3, 15, 0, 0},   {4, 15, 0, 0},
    {5, 15, 0, 0},  {6, 15, 0, 0},  {7, 15, 0, 0},   {8, 15, 0, 0},   {9, 15, 0, 0},
    {10, 5, 0, 0},  {11, 0, 12, 7}, {12, 0, 22, 19}, {13, 0, 22, 19}, {14, 0, 22, 19},
    {15, 0, 22, 19}, {16, 0, 22, 19}, {17, 0, 22, 19},
}};

constexpr double AngleToleranceDeg = 2.5;

struct Hinge {
  const char* name;
  double x;
  double y;
  double length;
  double opening;  // +1 where the free end swings toward larger x
};

constexpr Hinge LeftUpper{"left upper", 52.5, 149.0, 50.0, +1.0};
constexpr Hinge RightUpper{"right upper", 947.5, 149.0, 50.0, -1.0};
constexpr Hinge LeftLower{"left lower", 46.5, 224.0, 32.0, -1.0};
constexpr Hinge RightLower{"right lower", 953.5, 224.0, 32.0, +1.0};

// Finds the flap's line in one row three quarters down its length and turns
// its offset from the hinge into the opening angle.
double MeasuredOpeningDeg(const QImage& frame, const Hinge& hinge) {
  const int y = static_cast<int>(std::lround(hinge.y + 0.75 * hinge.length));
  double sum = 0.0;
  int count = 0;
  for (int x = static_cast<int>(hinge.x) - 15; x <= static_cast<int>(hinge.x) + 15; ++x) {
    if (IsFlapRed(frame.pixel(x, y))) {
      sum += x;
      ++count;
    }
  }
  if (count == 0) {
    ADD_FAILURE() << "no flap in row " << y;
    return -90.0;
  }
  return Degrees(std::atan2(hinge.opening * (sum / count - hinge.x), y - hinge.y));
}

TEST(Flaps, OpenAndCloseAsTheFlapTableGives) {
  for (const FlapOpening& row : Openings) {
    SCOPED_TRACE("frame " + std::to_string(row.k));
    const QImage& frame = DrawnFrame(row.k);
    for (const auto& [hinge, angle] : {std::pair{LeftUpper, row.upper}, {RightUpper, row.upper},
                                       {LeftLower, row.lowerLeft}, {RightLower, row.lowerRight}}) {
      EXPECT_NEAR(MeasuredOpeningDeg(frame, hinge), angle, AngleToleranceDeg) << hinge.name;
    }
  }
}

}  // namespace
}  // namespace zav::frames::drawing::testing
