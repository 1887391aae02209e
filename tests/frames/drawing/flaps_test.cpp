// The opening of each flap, measured from the pixels of the drawn frames.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawn_frames.h"
#include "frames/drawing/angles.h"
#include "frames/drawing/fine_pixels.h"
#include "picture_reading.h"

namespace zav::frames::drawing::testing {
namespace {

struct FlapOpening {
  int k;
  double upper;
  double lowerLeft;
  double lowerRight;
};
void PrintTo(const FlapOpening& row, std::ostream* out) { *out << "frame " << row.k; }

// Degrees from the closed position.
constexpr std::array<FlapOpening, 18> Openings{{
    {0, 0, 12, 7},
    {1, 0, 0, 0},
    {2, 10, 0, 0},
    {3, 15, 0, 0},
    {4, 15, 0, 0},
    {5, 15, 0, 0},
    {6, 15, 0, 0},
    {7, 15, 0, 0},
    {8, 15, 0, 0},
    {9, 15, 0, 0},
    {10, 5, 0, 0},
    {11, 0, 12, 7},
    {12, 0, 22, 19},
    {13, 0, 22, 19},
    {14, 0, 22, 19},
    {15, 0, 22, 19},
    {16, 0, 22, 19},
    {17, 0, 22, 19},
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

// Finds the flap's line in the picture row three quarters down its length
// and turns its offset from the hinge into the opening angle.
double MeasuredOpeningDeg(const QImage& frame, const Hinge& hinge) {
  const int density = DensityOf(frame);
  const auto row = static_cast<double>(std::lround(hinge.y + 0.75 * hinge.length));
  const int x = static_cast<int>(hinge.x);
  const std::vector<FineLine> columns = FineLines(x - 15, x + 15, density);
  double sumX = 0.0;
  double sumY = 0.0;
  int count = 0;
  for (const FineLine& y : FineLines(row, row, density)) {
    for (const FineLine& column : columns) {
      if (IsFlapRed(frame.pixel(column.index, y.index))) {
        sumX += column.centre;
        sumY += y.centre;
        ++count;
      }
    }
  }
  if (count == 0) {
    ADD_FAILURE() << "no flap in row " << row;
    return -90.0;
  }
  return Degrees(std::atan2(hinge.opening * (sumX / count - hinge.x), sumY / count - hinge.y));
}

class Flaps : public ::testing::TestWithParam<std::tuple<FlapOpening, int>> {};

TEST_P(Flaps, OpenAsTheFlapTableGives) {
  const auto& [row, density] = GetParam();
  const QImage& frame = DrawnFrame(row.k, density);
  for (const auto& [hinge, angle] : {std::pair{LeftUpper, row.upper},
                                     {RightUpper, row.upper},
                                     {LeftLower, row.lowerLeft},
                                     {RightLower, row.lowerRight}}) {
    EXPECT_NEAR(MeasuredOpeningDeg(frame, hinge), angle, AngleToleranceDeg / density) << hinge.name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, Flaps,
                         ::testing::Combine(::testing::ValuesIn(Openings),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return "frame_" + std::to_string(std::get<0>(info.param).k) + "_at_" +
                                  DensityName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zav::frames::drawing::testing
