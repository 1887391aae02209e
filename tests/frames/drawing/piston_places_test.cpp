// Where the pistons stand in the drawn frames: piston-pin rings and crowns,
// the frames that show the pistons in the same places, and the two dead
// centres that are mirror images of themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "drawn_frames.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/picture_format.h"
#include "picture_reading.h"
#include "positions_table.h"

namespace zav::frames::drawing::testing {
namespace {

// In pixels of the picture's own, so a finer picture is held closer. A
// crown is read to 0.2 of them, but the table's crowns depart from where
// the placement rules put them by up to TablePx at any density.
constexpr double RingTolerancePx = 0.5;
constexpr double CrownReadingPx = 0.2;

// The centre of the red ring's pixels around a pin on the axis, in picture
// coordinates.
QPointF RingCentre(const QImage& frame, double pinX) {
  const int density = DensityOf(frame);
  const int x = static_cast<int>(pinX);
  const std::vector<FineLine> columns = FineLines(x - 25, x + 25, density);
  double sumX = 0.0;
  double sumY = 0.0;
  int count = 0;
  for (const FineLine& row : FineLines(180, 230, density)) {
    for (const FineLine& column : columns) {
      if (PaintOf(frame.pixel(column.index, row.index)) == Paint::Red) {
        sumX += column.centre;
        sumY += row.centre;
        ++count;
      }
    }
  }
  return count == 0 ? QPointF(-1, -1) : QPointF(sumX / count, sumY / count);
}

bool IsWhite(const QImage& frame, int x, int y) {
  return PaintOf(frame.pixel(x, y)) == Paint::White;
}

int Brightness(const QImage& frame, int x, int y) {
  const QRgb p = frame.pixel(x, y);
  return qRed(p) + qGreen(p) + qBlue(p);
}

// The crown is where the white run on the axis row, which reaches from the
// barrel through the crown face, ends toward the middle: past the last white
// column by half a column and by the share of the next column that is still
// white. step is +1 for the left piston, -1 for the right one; columns are
// the picture's own.
double CrownEdge(const QImage& frame, double nearX, int step) {
  const int density = DensityOf(frame);
  const int y = NearestFine(205.0, density);
  const int near = static_cast<int>(nearX);
  double best = -1000.0;
  for (const FineLine& column : FineLines(near - 6, near + 6, density)) {
    const int x = column.index;
    if (!IsWhite(frame, x, y) || IsWhite(frame, x + step, y)) {
      continue;
    }
    const int beyond = Brightness(frame, x + 2 * step, y);
    const double share =
        std::clamp(double(Brightness(frame, x + step, y) - beyond) / (3 * 255 - beyond), 0.0, 1.0);
    const double edge = column.centre + step * (0.5 + share) * column.width;
    if (std::abs(edge - nearX) < std::abs(best - nearX)) {
      best = edge;
    }
  }
  return best;
}

void ExpectNearPoint(QPointF actual, QPointF expected, double tolerance, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x(), expected.x(), tolerance);
  EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

std::string RowName(int k, int density) {
  return "frame_" + std::to_string(k) + "_at_" + DensityName(density);
}

// A row of the positions table at one density.
class PistonPlaces : public ::testing::TestWithParam<std::tuple<Positions, int>> {};

TEST_P(PistonPlaces, RingsAndCrownsStandWhereThePositionsTablePutsThem) {
  const auto& [row, density] = GetParam();
  const QImage& frame = DrawnFrame(row.k, density);
  const double ring = RingTolerancePx / density;
  ExpectNearPoint(RingCentre(frame, row.leftPinX), {row.leftPinX, AxisY}, ring, "left ring");
  ExpectNearPoint(RingCentre(frame, row.rightPinX), {row.rightPinX, AxisY}, ring, "right ring");
  const double crown = TablePx + CrownReadingPx / density;
  EXPECT_NEAR(CrownEdge(frame, row.leftCrownX, +1), row.leftCrownX, crown);
  EXPECT_NEAR(CrownEdge(frame, row.rightCrownX, -1), row.rightCrownX, crown);
}

// Every pixel of the picture's own that makes up the picture pixel at the
// pin's centre.
TEST_P(PistonPlaces, PinBoresAreLightGreen) {
  const auto& [row, density] = GetParam();
  const QImage& frame = DrawnFrame(row.k, density);
  for (const double x : {row.leftPinX, row.rightPinX}) {
    SCOPED_TRACE(x);
    const auto column = static_cast<double>(std::lround(x));
    for (const FineLine& fineRow : FineLines(205, 205, density)) {
      for (const FineLine& fineColumn : FineLines(column, column, density)) {
        const QRgb bore = frame.pixel(fineColumn.index, fineRow.index);
        EXPECT_EQ(qRed(bore), 165);
        EXPECT_EQ(qGreen(bore), 211);
        EXPECT_EQ(qBlue(bore), 102);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, PistonPlaces,
                         ::testing::Combine(::testing::ValuesIn(PositionsTable),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return RowName(std::get<0>(info.param).k, std::get<1>(info.param));
                         });

// Frames k and 18 - k at one density.
class FramePairs : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Between k and 18 - k only the crank mechanisms (reflected about the axis)
// and the flaps differ; the barrel and crown of each piston, which no crank
// part reaches, look the same.
TEST_P(FramePairs, ShowThePistonsInTheSamePlaces) {
  constexpr double BarrelFromU = 200.0;
  constexpr double CrownToU = 310.0;
  constexpr int ChannelTolerance = 10;
  constexpr double RingMatchPx = 0.3;  // in pixels of the picture's own
  const auto [k, density] = GetParam();
  const QImage& a = DrawnFrame(k, density);
  const QImage& b = DrawnFrame(18 - k, density);
  const Positions& row = PositionsTable[static_cast<std::size_t>(k)];
  EXPECT_NEAR(RingCentre(a, row.leftPinX).x(), RingCentre(b, row.leftPinX).x(),
              RingMatchPx / density);
  EXPECT_NEAR(RingCentre(a, row.rightPinX).x(), RingCentre(b, row.rightPinX).x(),
              RingMatchPx / density);
  const auto column = [](double x) { return static_cast<int>(x); };
  const int spans[2][2] = {{column(row.leftPinX + BarrelFromU), column(row.leftPinX + CrownToU)},
                           {column(row.rightPinX - CrownToU), column(row.rightPinX - BarrelFromU)}};
  int differing = 0;
  for (const auto& span : spans) {
    for (const FineLine& y : FineLines(134, 277, density)) {
      for (const FineLine& x : FineLines(span[0], span[1], density)) {
        const QRgb p = a.pixel(x.index, y.index);
        const QRgb q = b.pixel(x.index, y.index);
        if (std::abs(qRed(p) - qRed(q)) > ChannelTolerance ||
            std::abs(qGreen(p) - qGreen(q)) > ChannelTolerance ||
            std::abs(qBlue(p) - qBlue(q)) > ChannelTolerance) {
          ++differing;
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(KAnd18MinusK, FramePairs,
                         ::testing::Combine(::testing::Range(1, 9), ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return RowName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// Points x and 1000 - x mirror each other. Left out: the edge of the
// picture whose mirror image lies beyond its other edge, the fittings over
// the port columns and the port columns themselves, which are not mirror
// images, and in frame 0 the lower flaps, which open by different angles.
bool Compared(int k, double x, double y) {
  const bool mirrorOutside = MirrorX(x) > PictureWidth - 0.5;
  const bool fittings = x >= 380 && x <= 620 && (y < 125 || y > 285);
  const bool ports = x >= 405 && x <= 595 && y >= 125 && y <= 285;
  const bool lowerFlaps = k == 0 && (x < 48 || x > 952) && y >= 215 && y <= 265;
  return !mirrorOutside && !fittings && !ports && !lowerFlaps;
}

// A pixel matches its mirror image if the mirrored pixel or one beside it
// shows the same paint: the two halves stand 0.2 px apart from an exact
// mirror, which moves anti-aliased edges by a column.
bool MatchesMirror(const QImage& frame, const FineLine& column, int y) {
  const Paint paint = PaintOf(frame.pixel(column.index, y));
  const int m = NearestFine(MirrorX(column.centre), DensityOf(frame));
  for (int dx = -1; dx <= 1; ++dx) {
    if (m + dx >= 0 && m + dx < frame.width() && PaintOf(frame.pixel(m + dx, y)) == paint) {
      return true;
    }
  }
  return false;
}

// A thin feature such as the 1 px gap between outer block and lip can fall
// whole into one column on one side and across two on the other; a few such
// pixels are allowed, a misplaced part shows hundreds. Counted in pixels of
// the picture's own.
constexpr int MirrorSlackPixels = 40;

class DeadCentre : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DeadCentre, FrameIsTheMirrorImageOfItself) {
  const auto [k, density] = GetParam();
  const QImage& frame = DrawnFrame(k, density);
  const std::vector<FineLine> columns = FineLines(0, PictureWidth - 1, density);
  int mismatched = 0;
  for (const FineLine& row : FineLines(0, PictureHeight - 1, density)) {
    for (const FineLine& column : columns) {
      if (Compared(k, column.centre, row.centre) && !MatchesMirror(frame, column, row.index)) {
        ++mismatched;
      }
    }
  }
  EXPECT_LE(mismatched, MirrorSlackPixels);
}

INSTANTIATE_TEST_SUITE_P(Frames0And9, DeadCentre,
                         ::testing::Combine(::testing::Values(0, 9),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return RowName(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zav::frames::drawing::testing
