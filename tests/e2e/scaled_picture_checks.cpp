#include "scaled_picture_checks.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "frames/picture_format.h"
#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// Where the picture starts in the client area: the 2-pixel edge, scaled.
const QPoint OriginAtTwice{4, 4};
const QPoint OriginAtOneAndAHalf{3, 3};

// Whether the picture at `origin` in `shown` equals `frame` pixel for
// pixel, but in `hole`.
bool ShowsExactly(const QImage& shown, QPoint origin, const QImage& frame, const QRect& hole) {
  if (shown.width() < origin.x() + frame.width() || shown.height() < origin.y() + frame.height()) {
    return false;
  }
  for (int y = 0; y < frame.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(origin.y() + y));
    const auto* drawn = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) {
      if (row[origin.x() + x] != drawn[x] && !hole.contains(origin + QPoint(x, y))) {
        return false;
      }
    }
  }
  return true;
}

// `frame` drawn smoothly into `size` device pixels, as Qt paints a picture
// of another density.
QImage Resampled(const QImage& frame, QSize size) {
  QImage resampled(size, QImage::Format_RGB32);
  QPainter painter(&resampled);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), size), frame);
  painter.end();
  return resampled;
}

// Mean difference per channel between the picture at `origin` in `shown`
// and `expected`, every third pixel.
double MeanDifference(const QImage& shown, QPoint origin, const QImage& expected) {
  double sum = 0;
  int samples = 0;
  for (int y = 0; y < expected.height(); y += 3) {
    for (int x = 0; x < expected.width(); x += 3) {
      const QRgb a = shown.pixel(origin + QPoint(x, y));
      const QRgb b = expected.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
      ++samples;
    }
  }
  return sum / (3.0 * samples);
}

}  // namespace

const frames::FrameHolders& DoubleDensityFrames() {
  static const frames::FrameHolders holders = frames::FrameHolders::Builtin(frames::DoubleDensity);
  return holders;
}

int FrameShownAtTwice(const WindowProbe& probe, const QImage& shown) {
  const QRect hole = probe.PointerImageArea();
  for (int k = 0; k < 18; ++k) {
    if (ShowsExactly(shown, OriginAtTwice, DoubleDensityFrames().Image(k + 1), hole)) {
      return k;
    }
  }
  return -1;
}

bool WaitForTheLoop(const WindowProbe& probe) {
  return WaitUntil([&] { return FrameShownAtTwice(probe, probe.GrabClient()) > 0; }, 10s);
}

void ExpectSharpPicture(const WindowProbe& probe) {
  QImage shown;
  ASSERT_TRUE(WaitUntil(
      [&] {
        shown = probe.GrabClient();
        return FrameShownAtTwice(probe, shown) >= 0;
      },
      10s))
      << "no frame at twice the density shows pixel for pixel";
  // The 2-pixel edge becomes 4 crisp device pixels: two of each colour.
  for (int y = 8; y < 740; ++y) {
    ASSERT_EQ(shown.pixel(0, y), shown.pixel(1, y)) << "row " << y;
    ASSERT_EQ(shown.pixel(2, y), shown.pixel(3, y)) << "row " << y;
  }
}

void ExpectNoTraceOfTheFrameBefore(const WindowProbe& probe) {
  QImage shown = probe.GrabClient();
  for (int change = 0; change < 4; ++change) {
    const QImage before = shown;
    ASSERT_TRUE(WaitUntil(
        [&] {
          shown = probe.GrabClient();
          return shown != before;
        },
        5s))
        << "change " << change;
  }
  probe.Type("period");  // holds the run, one frame on
  shown = probe.WaitForSteadyPicture();
  ASSERT_FALSE(shown.isNull()) << "the run was not held";
  EXPECT_GE(FrameShownAtTwice(probe, shown), 0) << "a trace of another frame is left";
}

void ExpectReducedFromTwiceTheDensity(const WindowProbe& probe) {
  probe.Type("period");  // holds the run, one frame on
  const QImage shown = probe.WaitForSteadyPicture();
  ASSERT_FALSE(shown.isNull()) << "the run was not held";
  const QSize size(frames::PictureWidth * 3 / 2, frames::PictureHeight * 3 / 2);
  double nearest = std::numeric_limits<double>::max();
  int frame = -1;
  for (int k = 0; k < 18; ++k) {
    const double difference = MeanDifference(shown, OriginAtOneAndAHalf,
                                             Resampled(DoubleDensityFrames().Image(k + 1), size));
    if (difference < nearest) {
      nearest = difference;
      frame = k;
    }
  }
  const double fromSingle = MeanDifference(shown, OriginAtOneAndAHalf,
                                           Resampled(WindowProbe::Frames().Image(frame + 1), size));
  EXPECT_LT(nearest, 1.0) << "frame " << frame;
  EXPECT_LT(nearest, fromSingle / 2) << "frame " << frame;
}

}  // namespace zav::e2e
