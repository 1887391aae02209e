// The frames drawn at twice the density show the same scene as those drawn
// at 96 dpi: each reduced to 96 dpi, by the mean of every 2 x 2 pixels, is
// all but equal to the frame drawn there, and plainly unequal to the next
// frame, 20 degrees of crank on.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "drawn_frames.h"
#include "engine/motion_state.h"
#include "frames/picture_format.h"

namespace zav::frames::drawing::testing {
namespace {

// A picture of density 2 reduced to density 1: each pixel the mean of the
// four it covers.
QImage Reduced(const QImage& fine) {
  QImage coarse(fine.width() / 2, fine.height() / 2, QImage::Format_RGB32);
  for (int y = 0; y < coarse.height(); ++y) {
    for (int x = 0; x < coarse.width(); ++x) {
      int sums[3] = {0, 0, 0};
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb p = fine.pixel(2 * x + d.x(), 2 * y + d.y());
        sums[0] += qRed(p);
        sums[1] += qGreen(p);
        sums[2] += qBlue(p);
      }
      coarse.setPixel(x, y, qRgb((sums[0] + 2) / 4, (sums[1] + 2) / 4, (sums[2] + 2) / 4));
    }
  }
  return coarse;
}

// How far apart two pictures of one size are: the mean over all pixels of
// the largest channel difference, and how many pixels differ by more than
// a colour that anti-aliasing alone can shift.
struct Apart {
  double meanChannel = 0.0;
  int pixels = 0;
};

constexpr int EdgeShift = 64;

// The same scene at both densities: the reduction rounds each pixel and
// anti-aliases its edges a little differently, half a channel level on the
// mean; only the points of the flared pipes' lips, narrower than a pixel,
// come out in other colours (four pixels). A part one pixel out of place
// shifts hundreds of pixels along its edges.
constexpr double SameSceneMeanChannel = 0.5;
constexpr int SameScenePixels = 10;

Apart HowFarApart(const QImage& a, const QImage& b) {
  Apart apart;
  long long sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      sum += d;
      apart.pixels += d > EdgeShift ? 1 : 0;
    }
  }
  apart.meanChannel = static_cast<double>(sum) / (a.width() * a.height());
  return apart;
}

class ReducedFrame : public ::testing::TestWithParam<int> {};

TEST_P(ReducedFrame, IsTheFrameDrawnAt96Dpi) {
  const int k = GetParam();
  const QImage reduced = Reduced(DrawnFrame(k, DoubleDensity));
  ASSERT_EQ(reduced.size(), DrawnFrame(k, SingleDensity).size());
  const Apart same = HowFarApart(reduced, DrawnFrame(k, SingleDensity));
  const Apart next = HowFarApart(reduced, DrawnFrame((k + 1) % engine::FrameCount, SingleDensity));
  EXPECT_LE(same.meanChannel, SameSceneMeanChannel);
  EXPECT_LE(same.pixels, SameScenePixels);
  // The measure tells frames apart: the next one is far off by both counts.
  EXPECT_GT(next.meanChannel, 10 * SameSceneMeanChannel);
  EXPECT_GT(next.pixels, 100 * SameScenePixels);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, ReducedFrame, ::testing::Range(0, engine::FrameCount),
                         [](const auto& info) { return "frame_" + std::to_string(info.param); });

}  // namespace
}  // namespace zav::frames::drawing::testing
