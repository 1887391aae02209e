#include "scaled_picture_checks.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// Where the picture starts in the client area: the 2-pixel edge, doubled.
const QPoint PictureOrigin{4, 4};
const QSize EnlargedPicture{2000, 740};

// Mean difference per channel between a 2x2-averaged enlargement and a frame.
double DifferenceFromHalved(const QImage& large, QPoint origin, const QImage& frame) {
  double sum = 0;
  for (int y = 0; y < frame.height(); y += 7) {
    for (int x = 0; x < frame.width(); x += 7) {
      int r = 0;
      int g = 0;
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const QRgb p = large.pixel(origin + 2 * QPoint(x, y) + d);
        r += qRed(p);
        g += qGreen(p);
      }
      sum += std::abs(r / 4 - qRed(frame.pixel(x, y))) + std::abs(g / 4 - qGreen(frame.pixel(x, y)));
    }
  }
  const int samples = (frame.height() / 7 + 1) * (frame.width() / 7 + 1);
  return sum / (2.0 * samples);
}

// Whether `shown` is the client area with `frame` enlarged in it: the 2x2
// averages of its picture match the frame's pixels.
bool ShowsEnlarged(const QImage& shown, int frame) {
  return shown.width() >= PictureOrigin.x() + EnlargedPicture.width() &&
         shown.height() >= PictureOrigin.y() + EnlargedPicture.height() &&
         DifferenceFromHalved(shown, PictureOrigin, WindowProbe::Frames().Image(frame + 1)) < 4.0;
}

// A frame drawn afresh, enlarged smoothly to twice its size.
QImage EnlargedFrame(int frame) {
  QImage enlarged(EnlargedPicture, QImage::Format_RGB32);
  enlarged.setDevicePixelRatio(2);
  QPainter painter(&enlarged);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPoint(0, 0), WindowProbe::Frames().Image(frame + 1));
  painter.end();
  enlarged.setDevicePixelRatio(1);
  return enlarged;
}

}  // namespace

int NearestEnlargedFrame(const QImage& shown) {
  int frame = 0;
  double closest = DifferenceFromHalved(shown, PictureOrigin, WindowProbe::Frames().Image(1));
  for (int k = 1; k < 18; ++k) {
    const double difference =
        DifferenceFromHalved(shown, PictureOrigin, WindowProbe::Frames().Image(k + 1));
    if (difference < closest) {
      closest = difference;
      frame = k;
    }
  }
  return frame;
}

bool WaitForTheLoop(const WindowProbe& probe) {
  return WaitUntil([&] {
    const QImage shown = probe.GrabClient();
    const int frame = NearestEnlargedFrame(shown);
    return frame > 0 && ShowsEnlarged(shown, frame);
  }, 10s);
}

void ExpectSmoothEnlargement(const WindowProbe& probe) {
  QImage shown;
  ASSERT_TRUE(WaitUntil([&] {
    shown = probe.GrabClient();
    return ShowsEnlarged(shown, NearestEnlargedFrame(shown));
  }, 10s));
  // Smooth, not in blocks: enlarged pixel by pixel, every 2x2 block would be
  // of one colour.
  int blended = 0;
  for (int y = 4; y < 744; y += 2) {
    for (int x = 4; x < 2004; x += 2) {
      blended += shown.pixel(x, y) != shown.pixel(x + 1, y + 1) ? 1 : 0;
    }
  }
  EXPECT_GT(blended, 2000);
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
    ASSERT_TRUE(WaitUntil([&] {
      shown = probe.GrabClient();
      return shown != before;
    }, 5s)) << "change " << change;
  }
  probe.Type("period");  // holds the run, one frame on
  shown = probe.WaitForSteadyPicture();
  ASSERT_FALSE(shown.isNull()) << "the run was not held";
  const int frame = NearestEnlargedFrame(shown);
  const QImage picture =
      shown.copy(QRect(PictureOrigin, EnlargedPicture)).convertToFormat(QImage::Format_RGB32);
  const QImage expected = EnlargedFrame(frame);
  int stale = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      stale += picture.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(stale, 0) << "frame " << frame;
}

}  // namespace zav::e2e
