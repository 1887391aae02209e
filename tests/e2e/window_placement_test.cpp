// Where the real program's window opens on X11: the whole window, frame
// included, centred on the screen, placed before it is seen; on a screen
// too small for it, its top-left corner and caption bar on the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_environment.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

// Where a span of `size` starts, centred on `screen`: an odd pixel left
// over goes right or below.
int Centred(int screen, int size) { return (screen - size) / 2; }

class OpeningWindow : public EachSession {
 protected:
  ZavWindowProbe probe{Server()};
};

TEST_P(OpeningWindow, StandsCentredFromItsFirstLookAndNeverMoves) {
  probe.Start({}, false);
  // Every place the client area takes from its mapping until a frame has
  // shown for a while.
  std::vector<QRect> places{probe.CurrentClientGeometry()};
  const auto look = [&] {
    const QRect now = probe.CurrentClientGeometry();
    if (now != places.back()) {
      places.push_back(now);
    }
  };
  ASSERT_TRUE(WaitUntil(
      [&] {
        look();
        return probe.FrameShown() >= 0;
      },
      10s))
      << "no frame on screen";
  WaitUntil(
      [&] {
        look();
        return false;
      },
      500ms);
  ASSERT_EQ(places.size(), 1U) << "moved from " << Text(places.front()) << " to "
                               << Text(places.back());

  const QMargins frame = probe.FrameExtents();
  EXPECT_EQ(frame.isNull(), !GetParam().manager) << "frame extents";
  const QRect window = places.front().marginsAdded(frame);
  const QSize screen = Server().ScreenSize();
  EXPECT_EQ(window.x(), Centred(screen.width(), window.width())) << Text(window);
  EXPECT_EQ(window.y(), Centred(screen.height(), window.height())) << Text(window);
}

INSTANTIATE_TEST_SUITE_P(Sessions, OpeningWindow, testing::ValuesIn(BareAndManaged),
                         [](const auto& info) { return std::string(info.param.name); });

struct SmallScreenCase {
  const char* name;
  QSize screen;
  const char* scale;  // QT_SCALE_FACTOR
  bool manager;
};
void PrintTo(const SmallScreenCase& c, std::ostream* os) { *os << c.name; }

const SmallScreenCase SmallScreenCases[] = {
    {"narrower_screen_bare", {800, 600}, "1", false},
    {"narrower_screen_with_openbox", {800, 600}, "1", true},
    {"twice_the_scale_bare", {1280, 1024}, "2", false},
    {"twice_the_scale_with_openbox", {1280, 1024}, "2", true},
};

class SmallScreen : public testing::TestWithParam<SmallScreenCase> {};

// The window is wider than these screens but not taller: it stands at the
// left edge, centred from top to bottom. At twice the scale the frame lies
// on whole logical pixels, so its edges may stand one device pixel off.
TEST_P(SmallScreen, KeepsTheWindowsCornerAndCaptionBarOnTheScreen) {
  const SmallScreenCase& c = GetParam();
  XServer server(c.screen);
  if (c.manager) {
    server.StartWindowManager();
  }
  ZavWindowProbe probe(server);
  // Not waiting for a frame: the tests read the screen of their own server.
  probe.Start({std::string("QT_SCALE_FACTOR=") + c.scale}, false);
  const QRect window = probe.WaitForSteadyGeometry().marginsAdded(probe.FrameExtents());
  ASSERT_TRUE(window.isValid());
  const int slack = c.scale == std::string("2") ? 1 : 0;
  ASSERT_GT(window.width(), c.screen.width()) << Text(window);
  ASSERT_LE(window.height(), c.screen.height()) << Text(window);
  EXPECT_GE(window.x(), 0) << Text(window);
  EXPECT_LE(window.x(), slack) << Text(window);
  EXPECT_GE(window.y(), 0) << Text(window);
  EXPECT_LE(std::abs(window.y() - Centred(c.screen.height(), window.height())), slack)
      << Text(window);
  EXPECT_EQ(probe.FrameExtents().isNull(), !c.manager);
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen, testing::ValuesIn(SmallScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::e2e
