// The first frame the program puts on an X11 screen before Qt has started:
// it stands exactly where the window then shows that frame, and goes once
// the window has shown it; where Qt will scale, there is none.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/window/early_first_frame.h"
#include "e2e_environment.h"
#include "frames/frame_holders.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

QImage GrabScreen(const QRect& area) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Where the real program's window stands.
QRect WindowsClientArea() {
  ZavWindowProbe probe{Server()};
  probe.Start();
  return probe.ClientGeometry();
}

class EarlyPicture : public EachSession {};

TEST_P(EarlyPicture, StandsWhereTheWindowShowsTheFirstFrameAndGoesWithIt) {
  const QRect client = WindowsClientArea();
  const QRect picture(client.topLeft() + QPoint(layout::InnerLeft, layout::InnerTop),
                      QSize(frames::PictureWidth, frames::PictureHeight));
  // A copy: the holders' pictures go with them.
  const QImage first = frames::FrameHolders::Builtin().Image(1).copy();
  std::unique_ptr<app::X11EarlyPicture> early = app::ShowFirstFrameEarly();
  ASSERT_NE(early, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return GrabScreen(picture) == first; }, 5s))
      << "the first frame is not where the window shows it";
  app::TakeAwayAfterQt(early);
  // Nor is the window's own last frame left there once it has gone.
  EXPECT_TRUE(WaitUntil([&] { return WindowProbe::FrameIn(GrabScreen(client), {}) < 0; }, 5s))
      << "the early picture stayed";
}

INSTANTIATE_TEST_SUITE_P(Sessions, EarlyPicture, testing::ValuesIn(BareAndManaged),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt would show the window at another scale: a picture of the frame at 1
// would stand where the window's is not.
TEST(EarlyPictureAtAnotherScale, IsNotShown) {
  {
    const ScopedEnvironmentVariable scale("QT_SCALE_FACTOR", "2");
    EXPECT_EQ(app::ShowFirstFrameEarly(), nullptr) << "twice the scale asked of Qt";
  }
  const auto setResources = [](const std::string& text) {
    ChildProcess xprop({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                        "RESOURCE_MANAGER", text},
                       {Server().DisplayVariable()});
    ASSERT_EQ(xprop.WaitExit(10s), 0) << xprop.Output();
  };
  setResources("Xft.antialias:\t1\nXft.dpi:\t192\n");
  EXPECT_EQ(app::ShowFirstFrameEarly(), nullptr) << "Xft.dpi 192";
  setResources("Xft.dpi:\t96\n");
  EXPECT_NE(app::ShowFirstFrameEarly(), nullptr) << "Xft.dpi 96";
  ChildProcess remove({"xprop", "-root", "-remove", "RESOURCE_MANAGER"},
                      {Server().DisplayVariable()});
  EXPECT_EQ(remove.WaitExit(10s), 0) << remove.Output();
}

}  // namespace
}  // namespace zav::e2e
