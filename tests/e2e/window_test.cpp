// The real program on a private X server: the window, the first frame, the
// run, and the ways it ends.

#include <gtest/gtest.h>

#include <string>

#include "e2e_environment.h"
#include "wait_until.h"
#include "zav_window_probe.h"

namespace zav::e2e {
namespace {

const std::string Caption =
    "Tarvesk-ZAV 500cc Bore80 Stroke100(50+50) MaximumDimension557mm ConnRod65mm FullBalanced"
    "               Use: ./,+* mouse             ESC to Quit";
// The client area centred on the 1280 x 1024 screen.
constexpr QPoint CentredClient{(1280 - 1004) / 2, (1024 - 373) / 2};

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
  EXPECT_LE((client.topLeft() - CentredClient).manhattanLength(), 1);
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
  EXPECT_LE(std::abs(client.x() - CentredClient.x()), 8);
  EXPECT_LE(std::abs(client.y() - CentredClient.y()), 40);
  ExpectForwardByOne(WatchRun(probe, 600ms));
}

TEST_F(WindowWithManager, CloseRequestEndsTheProgramLikeEscape) {
  probe.Start();
  probe.Xdo({"key", "alt+F4"});
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_EQ(probe.Xdo({"search", "--onlyvisible", "--name", "^Tarvesk-ZAV"}), "");
}

TEST(NoDisplay, SaysSoInOneLineAndExitsWithStatusOne) {
  ChildProcess program({ZAV_PROGRAM}, {"DISPLAY=:65000", "QT_QPA_PLATFORM="});
  EXPECT_EQ(program.WaitExit(20s), 1);
  const std::string output = program.Output();
  EXPECT_NE(output.find("display"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
}  // namespace zav::e2e
