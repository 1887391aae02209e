// The real program on a private X server: the window, the first frame, the
// run, and the ways it ends.

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

#include "e2e_environment.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

const std::string Caption =
    "Tarvesk-ZAV 500cc Bore80 Stroke100(50+50) MaximumDimension557mm ConnRod65mm FullBalanced"
    "               Use: ./,+* mouse             ESC to Quit";
// Where the client area's corner lies when it is centred on the screen.
QPoint CentredClient(QSize client = {1004, 373}) {
  const QSize screen = Server().ScreenSize();
  return {(screen.width() - client.width()) / 2, (screen.height() - client.height()) / 2};
}

// Frames seen while polling for `span`, each change recorded once.
std::vector<int> WatchRun(const ZavWindowProbe& probe, std::chrono::milliseconds span) {
  std::vector<int> seen{probe.FrameShown()};
  WaitUntil([&] {
    const int now = probe.FrameShown();
    if (now >= 0 && now != seen.back()) {
      seen.push_back(now);
    }
    return false;
  }, span);
  return seen;
}

void ExpectForwardByOne(const std::vector<int>& seen) {
  for (std::size_t i = 1; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 18) << "step " << i;
  }
}

void ExpectTheLayout(const ZavWindowProbe& probe) {
  EXPECT_EQ(probe.Caption(), Caption);
  EXPECT_EQ(probe.Caption().size(), 143U);
  const QRect client = probe.ClientGeometry();
  EXPECT_EQ(client.size(), QSize(1004, 373));
  const QImage shown = probe.GrabClient();
  // Row 372 shows the area's background under the frame, the same in every
  // column.
  for (int column = 2; column <= 1001; ++column) {
    ASSERT_EQ(shown.pixel(column, 372), shown.pixel(2, 372)) << "column " << column;
  }
  EXPECT_NE(shown.pixel(2, 372), qRgb(0, 0, 0));
}

class WindowWithoutManager : public testing::Test {
 protected:
  ZavWindowProbe probe{Server()};
};

TEST_F(WindowWithoutManager, OpensCentredWithCaptionAndShowsAFramePixelForPixel) {
  probe.Start();  // waits until the client shows one of the frames exactly
  ExpectTheLayout(probe);
  const QRect client = probe.ClientGeometry();
  EXPECT_LE((client.topLeft() - CentredClient()).manhattanLength(), 1);
}

TEST_F(WindowWithoutManager, RunsForwardFrameByFrameAtAboutTenASecond) {
  probe.Start();
  const std::vector<int> seen = WatchRun(probe, 2000ms);
  ExpectForwardByOne(seen);
  // The start count of 1,000,000 passes of 100 ns gives ten frames a second;
  // the bounds only tell a right rate from a wrong order of magnitude.
  EXPECT_GE(seen.size(), 12U);
  EXPECT_LE(seen.size(), 30U);
}

TEST_F(WindowWithoutManager, EscapeEndsTheProgramAndTheWindowGoes) {
  probe.Start();
  probe.Type("Escape");
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_EQ(probe.Xdo({"search", "--onlyvisible", "--name", "^Tarvesk-ZAV"}), "");
}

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

TEST_F(WindowWithoutManager, AtTwiceTheScaleKeepsItsLayoutAndEnlargesThePictureSmoothly) {
  probe.Start({"QT_SCALE_FACTOR=2"}, false);
  const QRect client = probe.ClientGeometry();
  ASSERT_EQ(client.size(), QSize(2008, 746));
  EXPECT_LE((client.topLeft() - CentredClient({2008, 746})).manhattanLength(), 1);
  QImage shown;
  int frame = -1;
  // The picture is one of the frames, enlarged: its 2x2 averages match.
  ASSERT_TRUE(WaitUntil([&] {
    shown = probe.GrabClient();
    for (int number = 1; number <= 18 && frame < 0; ++number) {
      if (DifferenceFromHalved(shown, {4, 4}, ZavWindowProbe::Frames().Image(number)) < 4.0) {
        frame = number - 1;
      }
    }
    return frame >= 0;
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

// A frame drawn afresh, enlarged smoothly to twice its size.
QImage EnlargedFrame(int frame) {
  QImage enlarged(2000, 740, QImage::Format_RGB32);
  enlarged.setDevicePixelRatio(2);
  QPainter painter(&enlarged);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPoint(0, 0), ZavWindowProbe::Frames().Image(frame + 1));
  painter.end();
  enlarged.setDevicePixelRatio(1);
  return enlarged;
}

// A new frame repaints only the part of the picture where the frames
// differ. Enlarged smoothly, the pixels just outside that part blend in
// pixels inside it: they must be repainted as well, or they would keep a
// trace of the frame before.
TEST_F(WindowWithoutManager, AtTwiceTheScaleANewFrameLeavesNoTraceOfTheOneBefore) {
  probe.Start({"QT_SCALE_FACTOR=2"}, false);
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
  int frame = 0;
  double closest = DifferenceFromHalved(shown, {4, 4}, ZavWindowProbe::Frames().Image(1));
  for (int k = 1; k < 18; ++k) {
    const double difference =
        DifferenceFromHalved(shown, {4, 4}, ZavWindowProbe::Frames().Image(k + 1));
    if (difference < closest) {
      closest = difference;
      frame = k;
    }
  }
  const QImage picture = shown.copy(4, 4, 2000, 740).convertToFormat(QImage::Format_RGB32);
  const QImage expected = EnlargedFrame(frame);
  int stale = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      stale += picture.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(stale, 0) << "frame " << frame;
}

TEST_F(WindowWithoutManager, TakesNoCommandLine) {
  // Qt's own options would move the window off the display or load plugins
  // from elsewhere; the program passes none of them on.
  probe.Start({}, true, {"-platform", "offscreen", "-platformpluginpath", "/nonexistent"});
  EXPECT_EQ(probe.ClientGeometry().size(), QSize(1004, 373));
}

class WindowWithManager : public testing::Test {
 protected:
  void SetUp() override { Server().StartWindowManager(); }
  void TearDown() override { Server().StopWindowManager(); }
  ZavWindowProbe probe{Server()};
};

TEST_F(WindowWithManager, OpensCentredWithCaptionAndRuns) {
  probe.Start();
  ExpectTheLayout(probe);
  // The manager adds a caption bar above the client area.
  const QRect client = probe.ClientGeometry();
  EXPECT_LE(std::abs(client.x() - CentredClient().x()), 8);
  EXPECT_LE(std::abs(client.y() - CentredClient().y()), 40);
  ExpectForwardByOne(WatchRun(probe, 600ms));
}

TEST_F(WindowWithManager, CloseRequestEndsTheProgramLikeEscape) {
  probe.Start();
  probe.Xdo({"key", "alt+F4"});
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_EQ(probe.Xdo({"search", "--onlyvisible", "--name", "^Tarvesk-ZAV"}), "");
}

TEST(NoDisplay, SaysSoInOneLineAndExitsWithStatusOne) {
  ChildProcess program({ProgramUnderTest()}, {"DISPLAY=:65000", "QT_QPA_PLATFORM="});
  EXPECT_EQ(program.WaitExit(20s), 1);
  const std::string output = program.Output();
  EXPECT_NE(output.find("display"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
}  // namespace zav::e2e
