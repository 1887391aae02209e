// What of the moving parts shows in each frame beyond the housing walls and
// over the port columns, read from the pixels of the drawn frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "drawn_frames.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/picture_format.h"
#include "picture_reading.h"

namespace zav::frames::drawing::testing {
namespace {

enum class Where { Hidden, Above, Below };
enum class Ports { Uncovered, Partly, Covered };

struct Showing {
  Where where;
  int fromX;
  int toX;
};

struct FrameShows {
  int k;
  Showing leftWeight;
  Showing rightWeight;
  Where leftEye;  // the big-end eye beyond a wall, Hidden when it stays inside
  Where rightEye;
  Ports ports;
};
void PrintTo(const FrameShows& row, std::ostream* out) { *out << "frame " << row.k; }

constexpr Showing Hidden{Where::Hidden, 0, 0};
constexpr Where A = Where::Above;
constexpr Where B = Where::Below;
constexpr Where N = Where::Hidden;

constexpr std::array<FrameShows, 18> Table{{
    {0, Hidden, Hidden, N, N, Ports::Uncovered},
    {1, {A, 271, 314}, {B, 685, 731}, N, N, Ports::Uncovered},
    {2, {A, 241, 314}, {B, 685, 759}, N, N, Ports::Partly},
    {3, {A, 213, 313}, {B, 686, 787}, B, A, Ports::Partly},
    {4, {A, 200, 313}, {B, 685, 801}, B, A, Ports::Covered},
    {5, {A, 200, 313}, {B, 685, 801}, B, A, Ports::Covered},
    {6, {A, 200, 300}, {B, 700, 801}, B, A, Ports::Covered},
    {7, {A, 200, 271}, {B, 728, 801}, N, N, Ports::Covered},
    {8, {A, 200, 243}, {B, 756, 801}, N, N, Ports::Covered},
    {9, Hidden, Hidden, N, N, Ports::Covered},
    {10, {B, 198, 244}, {A, 757, 800}, N, N, Ports::Covered},
    {11, {B, 198, 271}, {A, 728, 800}, N, N, Ports::Covered},
    {12, {B, 198, 300}, {A, 700, 800}, A, B, Ports::Covered},
    {13, {B, 199, 315}, {A, 687, 800}, A, B, Ports::Covered},
    {14, {B, 199, 315}, {A, 687, 800}, A, B, Ports::Covered},
    // Frame 15 shows the left counterweight of frame 3 reflected about the
    // axis, so it spans the same columns.
    {15, {B, 213, 313}, {A, 687, 787}, A, B, Ports::Partly},
    {16, {B, 241, 315}, {A, 687, 759}, N, N, Ports::Partly},
    {17, {B, 270, 315}, {A, 687, 730}, N, N, Ports::Uncovered},
}};

// Rows where a counterweight shows, beyond the top and the bottom wall.
constexpr int AboveFrom = 105;
constexpr int AboveTo = 124;
constexpr int BelowFrom = 286;
constexpr int BelowTo = 305;
// In picture pixels at either density: the table's columns were read from
// the measured pictures, and the counterweights' outlines depart from them
// by up to 2.3 px (the right one's last column in frame 1), more than a
// pixel of either density.
constexpr double XTolerance = 3.0;

// What matches among the pixels that make up picture columns x0 to x1 and
// rows y0 to y1: how many, out of how many, and the centres of the first
// and last columns with a match, in picture coordinates.
struct Span {
  int count = 0;
  int looked = 0;
  double fromX = 1.0e9;
  double toX = -1.0e9;
};

template <typename Shows>
Span Matching(const QImage& frame, Shows shows, int x0, int x1, int y0, int y1) {
  const int density = DensityOf(frame);
  const std::vector<FineLine> columns = FineLines(x0, x1, density);
  Span span;
  for (const FineLine& row : FineLines(y0, y1, density)) {
    for (const FineLine& column : columns) {
      ++span.looked;
      if (shows(frame.pixel(column.index, row.index))) {
        ++span.count;
        span.fromX = std::min(span.fromX, column.centre);
        span.toX = std::max(span.toX, column.centre);
      }
    }
  }
  return span;
}

Span PaintIn(const QImage& frame, Paint paint, int x0, int x1, int y0, int y1) {
  return Matching(
      frame, [paint](QRgb p) { return PaintOf(p) == paint; }, x0, x1, y0, y1);
}

// A counterweight shows in a pixel it covers at least half.
Span WeightIn(const QImage& frame, int x0, int x1, int y0, int y1) {
  return Matching(
      frame, [](QRgb p) { return BlueOverBlack(p) >= 0.5; }, x0, x1, y0, y1);
}

struct Half {
  const char* name;
  int x0;
  int x1;
};

constexpr Half LeftHalf{"left", 0, 499};
constexpr Half RightHalf{"right", 500, 999};

void ExpectCounterweight(const QImage& frame, const Half& half, const Showing& expected) {
  SCOPED_TRACE(std::string(half.name) + " counterweight");
  const Span above = WeightIn(frame, half.x0, half.x1, AboveFrom, AboveTo);
  const Span below = WeightIn(frame, half.x0, half.x1, BelowFrom, BelowTo);
  EXPECT_EQ(above.count > 0, expected.where == Where::Above);
  EXPECT_EQ(below.count > 0, expected.where == Where::Below);
  if (expected.where != Where::Hidden) {
    const Span& shown = expected.where == Where::Above ? above : below;
    EXPECT_NEAR(shown.fromX, expected.fromX, XTolerance);
    EXPECT_NEAR(shown.toX, expected.toX, XTolerance);
  }
  EXPECT_EQ(WeightIn(frame, half.x0, half.x1, 0, AboveFrom - 1).count, 0);
  EXPECT_EQ(WeightIn(frame, half.x0, half.x1, BelowTo + 1, PictureHeight - 1).count, 0);
}

void ExpectEye(const QImage& frame, const Half& half, Where expected) {
  SCOPED_TRACE(std::string(half.name) + " big-end eye");
  EXPECT_EQ(PaintIn(frame, Paint::Orange, half.x0, half.x1, 0, AboveTo).count > 0,
            expected == Where::Above);
  EXPECT_EQ(PaintIn(frame, Paint::Orange, half.x0, half.x1, BelowFrom, PictureHeight - 1).count > 0,
            expected == Where::Below);
}

// A crown covers a port column where the piston, white on the axis from its
// barrel to its crown, stands over it.
Ports PortColumn(const QImage& frame, int x0, int x1) {
  const Span white = PaintIn(frame, Paint::White, x0, x1, 205, 205);
  return white.count == 0              ? Ports::Uncovered
         : white.count == white.looked ? Ports::Covered
                                       : Ports::Partly;
}

class WhatShows : public ::testing::TestWithParam<std::tuple<FrameShows, int>> {};

TEST_P(WhatShows, CounterweightsEyesAndPorts) {
  const auto& [row, density] = GetParam();
  const QImage& frame = DrawnFrame(row.k, density);
  ExpectCounterweight(frame, LeftHalf, row.leftWeight);
  ExpectCounterweight(frame, RightHalf, row.rightWeight);
  ExpectEye(frame, LeftHalf, row.leftEye);
  ExpectEye(frame, RightHalf, row.rightEye);
  EXPECT_EQ(PortColumn(frame, 409, 439), row.ports) << "left port column";
  EXPECT_EQ(PortColumn(frame, 558, 589), row.ports) << "right port column";
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, WhatShows,
                         ::testing::Combine(::testing::ValuesIn(Table),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return "frame_" + std::to_string(std::get<0>(info.param).k) + "_at_" +
                                  DensityName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zav::frames::drawing::testing
