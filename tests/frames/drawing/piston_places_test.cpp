// Where the pistons stand in the drawn frames: piston-pin rings and crowns,
// the frames that show the pistons in the same places, and the two dead
// centres that are mirror images of themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "drawn_frames.h"
#include "frames/drawing/scene_geometry.h"
#include "positions_table.h"

namespace zav::frames::drawing::testing {
namespace {

constexpr double RingTolerancePx = 0.5;
constexpr double CrownTolerancePx = 0.6;

QPointF RingCentre(const QImage& frame, double pinX) {
  double sumX = 0.0;
  double sumY = 0.0;
  int count = 0;
  for (int y = 180; y <= 230; ++y) {
    for (int x = static_cast<int>(pinX) - 25; x <= static_cast<int>(pinX) + 25; ++x) {
      if (PaintOf(frame.pixel(x, y)) == Paint::Red) {
        sumX += x;
        sumY += y;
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
// white. step is +1 for the left piston, -1 for the right one.
double CrownEdge(const QImage& frame, double nearX, int step) {
  const int y = 205;
  double best = -1000.0;
  for (int x = static_cast<int>(nearX) - 6; x <= static_cast<int>(nearX) + 6; ++x) {
    if (!IsWhite(frame, x, y) || IsWhite(frame, x + step, y)) {
      continue;
    }
    const int beyond = Brightness(frame, x + 2 * step, y);
    const double share =
        std::clamp(double(Brightness(frame, x + step, y) - beyond) / (3 * 255 - beyond), 0.0, 1.0);
    const double edge = x + step * (0.5 + share);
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

TEST(PistonPlaces, RingsAndCrownsStandWhereThePositionsTablePutsThem) {
  for (const Positions& row : PositionsTable) {
    SCOPED_TRACE("frame " + std::to_string(row.k));
    const QImage& frame = DrawnFrame(row.k);
    ExpectNearPoint(RingCentre(frame, row.leftPinX), {row.leftPinX, AxisY}, RingTolerancePx,
                    "left ring");
    ExpectNearPoint(RingCentre(frame, row.rightPinX), {row.rightPinX, AxisY}, RingTolerancePx,
                    "right ring");
    EXPECT_NEAR(CrownEdge(frame, row.leftCrownX, +1), row.leftCrownX, CrownTolerancePx);
    EXPECT_NEAR(CrownEdge(frame, row.rightCrownX, -1), row.rightCrownX, CrownTolerancePx);
  }
}

TEST(PistonPlaces, PinBoresAreLightGreen) {
  for (const Positions& row : PositionsTable) {
    SCOPED_TRACE("frame " + std::to_string(row.k));
    const QImage& frame = DrawnFrame(row.k);
    for (const double x : {row.leftPinX, row.rightPinX}) {
      const QRgb bore = frame.pixel(static_cast<int>(std::lround(x)), 205);
      EXPECT_EQ(qRed(bore), 165);
      EXPECT_EQ(qGreen(bore), 211);
      EXPECT_EQ(qBlue(bore), 102);
    }
  }
}

// Between k and 18 - k only the crank mechanisms (reflected about the axis)
// and the flaps differ; the barrel and crown of each piston, which no crank
// part reaches, look the same.
TEST(PistonPlaces, FramesKAnd18MinusKShowThePistonsInTheSamePlaces) {
  constexpr double BarrelFromU = 200.0;
  constexpr double CrownToU = 310.0;
  constexpr int ChannelTolerance = 10;
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE("frames " + std::to_string(k) + " and " + std::to_string(18 - k));
    const QImage& a = DrawnFrame(k);
    const QImage& b = DrawnFrame(18 - k);
    const Positions& row = PositionsTable[static_cast<std::size_t>(k)];
    EXPECT_NEAR(RingCentre(a, row.leftPinX).x(), RingCentre(b, row.leftPinX).x(), 0.3);
    EXPECT_NEAR(RingCentre(a, row.rightPinX).x(), RingCentre(b, row.rightPinX).x(), 0.3);
    const auto column = [](double x) { return static_cast<int>(x); };
    const int spans[2][2] = {
        {column(row.leftPinX + BarrelFromU), column(row.leftPinX + CrownToU)},
        {column(row.rightPinX - CrownToU), column(row.rightPinX - BarrelFromU)}};
    int differing = 0;
    for (const auto& span : spans) {
      for (int y = 134; y <= 277; ++y) {
        for (int x = span[0]; x <= span[1]; ++x) {
          const QRgb p = a.pixel(x, y);
          const QRgb q = b.pixel(x, y);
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
}

// Columns x and 1000 - x mirror each other. Left out: the fittings over the
// port columns and the port columns themselves, which are not mirror images,
// and in frame 0 the lower flaps, which open by different angles.
bool Compared(int k, int x, int y) {
  const bool fittings = x >= 380 && x <= 620 && (y < 125 || y > 285);
  const bool ports = x >= 405 && x <= 595 && y >= 125 && y <= 285;
  const bool lowerFlaps = k == 0 && (x < 48 || x > 952) && y >= 215 && y <= 265;
  return !fittings && !ports && !lowerFlaps;
}

// A pixel matches its mirror image if the mirrored pixel or one beside it
// shows the same paint: the two halves stand 0.2 px apart from an exact
// mirror, which moves anti-aliased edges by a column.
bool MatchesMirror(const QImage& frame, int x, int y) {
  const Paint paint = PaintOf(frame.pixel(x, y));
  const int m = 1000 - x;
  for (int dx = -1; dx <= 1; ++dx) {
    if (m + dx >= 0 && m + dx < frame.width() && PaintOf(frame.pixel(m + dx, y)) == paint) {
      return true;
    }
  }
  return false;
}

// A thin feature such as the 1 px gap between outer block and lip can fall
// whole into one column on one side and across two on the other; a few such
// pixels are allowed, a misplaced part shows hundreds.
constexpr int MirrorSlackPixels = 40;

TEST(PistonPlaces, DeadCentreFramesAreMirrorImagesOfThemselves) {
  for (const int k : {0, 9}) {
    SCOPED_TRACE("frame " + std::to_string(k));
    const QImage& frame = DrawnFrame(k);
    int mismatched = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        if (Compared(k, x, y) && !MatchesMirror(frame, x, y)) {
          ++mismatched;
        }
      }
    }
    EXPECT_LE(mismatched, MirrorSlackPixels);
  }
}

}  // namespace
}  // namespace zav::frames::drawing::testing
