// The real program on a private X server: the window, its place and
// caption, its scale, and a window manager's close request.

#include <gtest/gtest.h>

#include <string>

#include "app/window_layout.h"
#include "e2e_environment.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"
#include "scaled_picture_checks.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

// Where the client area's corner lies when it is centred on the screen.
QPoint CentredClient(QSize client = {app::ClientWidth, app::ClientHeight}) {
  const QSize screen = Server().ScreenSize();
  return {(screen.width() - client.width()) / 2, (screen.height() - client.height()) / 2};
}

void ExpectTheLayout(const ZavWindowProbe& probe) {
  EXPECT_EQ(probe.Caption(), app::Caption);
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

TEST_F(WindowWithoutManager, AtTwiceTheScaleKeepsItsLayoutAndEnlargesThePictureSmoothly) {
  probe.Start({"QT_SCALE_FACTOR=2"}, false);
  const QRect client = probe.ClientGeometry();
  ASSERT_EQ(client.size(), QSize(2008, 746));
  EXPECT_LE((client.topLeft() - CentredClient({2008, 746})).manhattanLength(), 1);
  ExpectSmoothEnlargement(probe);
}

TEST_F(WindowWithoutManager, AtTwiceTheScaleANewFrameLeavesNoTraceOfTheOneBefore) {
  probe.Start({"QT_SCALE_FACTOR=2"}, false);
  ASSERT_EQ(probe.ClientGeometry().size(), QSize(2008, 746));
  ExpectNoTraceOfTheFrameBefore(probe);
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
  ExpectSteps(WatchRun(probe, 600ms), 1, 1);
}

TEST_F(WindowWithManager, CloseRequestEndsTheProgramLikeEscape) {
  probe.Start();
  probe.Xdo({"key", "alt+F4"});
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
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
