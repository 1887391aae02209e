// On a compositor that shows the window but never activates it: weston
// with no input device, as focus-stealing prevention may treat a program
// started from a terminal. The engine starts on the window's first
// exposure instead. weston offers to draw no caption bar, so the window
// draws its own.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/window/own_caption_bar.h"
#include "layout/window_layout.h"
#include "tests/e2e/e2e_environment.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/weston_window_probe.h"
#include "tests/support/x_server.h"

namespace zav::e2e {
namespace {

class WestonWindow : public testing::Test {
 protected:
  WestonWindowProbe probe{Weston()};
};

std::string MappedFiles(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  return {std::istreambuf_iterator<char>(maps), {}};
}

struct ChoiceCase {
  const char* name;
  const char* platform;  // QT_QPA_PLATFORM as the user set it
  bool xwayland;         // whether the compositor's XWayland is there
  const char* plugin;    // the window system plugin Qt then loads
};

// A native client wherever Qt's Wayland plugin is there, whether or not
// XWayland is; X11 only where the user chose it. An Xvfb stands in for
// XWayland.
TEST(WestonChoice, IsANativeClientUnlessTheUserChoseX11) {
  const ChoiceCase cases[] = {
      {"unset_with_xwayland", "", true, "libqwayland-generic.so"},
      {"unset_without_xwayland", "", false, "libqwayland-generic.so"},
      {"x11_chosen", "xcb", true, "libqxcb.so"},
  };
  XServer xwayland;
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> environment = Weston().ClientEnvironment();
    environment.push_back(std::string("QT_QPA_PLATFORM=") + c.platform);
    environment.push_back(c.xwayland ? xwayland.DisplayVariable() : "DISPLAY=");
    ChildProcess program({ProgramUnderTest()}, environment);
    EXPECT_TRUE(WaitUntil(
        [&] { return MappedFiles(program.Pid()).find(c.plugin) != std::string::npos; }, 20s))
        << program.Output();
  }
}

TEST_F(WestonWindow, RunsTheEngineThoughTheWindowIsNeverActivated) {
  probe.Start();  // waits until a frame after the first shows exactly
  const int shown = probe.FrameShown();
  ASSERT_GE(shown, 0);
  EXPECT_NE(probe.WaitForChange(shown), -1) << "the engine stopped";
}

// Mesa's drivers and LLVM, which Qt 6.4 loads to ask whether it may draw
// a caption bar of its own. Qt Gui itself links GLVND's dispatch
// libraries (libEGL.so.1, libGLX.so.0, libOpenGL.so.0): they do not count.
constexpr const char* OpenGLDrivers[] = {"libEGL_mesa", "_dri.so", "libgallium", "libLLVM",
                                         "libglapi"};

TEST_F(WestonWindow, LoadsNeitherQtsCaptionBarNorOpenGL) {
  probe.Start();
  const std::string mapped = MappedFiles(probe.Program().Pid());
  EXPECT_NE(mapped.find("libQt6WaylandClient"), std::string::npos) << "not a Wayland client";
  EXPECT_EQ(mapped.find("wayland-decoration-client"), std::string::npos)
      << "Qt loaded a caption bar of its own";
  for (const char* driver : OpenGLDrivers) {
    EXPECT_EQ(mapped.find(driver), std::string::npos) << driver << " is mapped";
  }
}

// The bar above the client area shows the caption's start from its left
// edge: the same words, drawn here in the caption's font and the palette's
// colours, match it pixel for pixel.
TEST_F(WestonWindow, ItsOwnCaptionBarShowsTheCaptionsStart) {
  probe.Start();
  const QRect client = probe.ClientGeometry();
  const QFont font = app::CaptionFont();
  const int barHeight = app::CaptionBarHeight(font);
  ASSERT_GE(client.top(), barHeight) << "no room for a caption bar above the client area";
  const QImage bar = Weston()
                         .Grab()
                         .copy(client.left(), client.top() - barHeight, client.width(), barHeight)
                         .convertToFormat(QImage::Format_RGB32);
  const QPalette palette = QGuiApplication::palette();
  ASSERT_EQ(bar.pixel(0, 0), palette.color(QPalette::Window).rgb()) << "no bar above the client";

  const QString start = QStringLiteral("Tarvesk-ZAV 500cc");
  ASSERT_TRUE(QString::fromLatin1(layout::Caption).startsWith(start));
  QImage expected(bar.size(), QImage::Format_RGB32);
  expected.fill(palette.color(QPalette::Window));
  QPainter painter(&expected);
  painter.setFont(font);
  painter.setPen(palette.color(QPalette::WindowText));
  const QRect area = app::CaptionTextArea(bar.width(), bar.height());
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, start);
  painter.end();
  // From the bar's left edge to the end of the words, short of the space
  // after them, where the next word's first stroke may reach back.
  const int width = area.left() + QFontMetrics(font).horizontalAdvance(start) - 1;
  const QImage shown = bar.copy(0, 0, width, bar.height());
  const QImage drawn = expected.copy(0, 0, width, bar.height());
  int ink = 0;
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      ink += drawn.pixel(x, y) != bar.pixel(0, 0) ? 1 : 0;
      differing += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
    }
  }
  ASSERT_GT(ink, 100) << "the words drew nothing here";
  EXPECT_EQ(differing, 0) << "of " << shown.width() * shown.height() << " pixels";
}

// The compositor going away while the program runs ends it with status 1
// and one line of its own that says so. A weston of its own, since this
// one ends.
TEST(LostCompositor, EndsWithOneLineAndStatusOne) {
  auto weston = std::make_unique<WestonSession>();
  const std::string socket = weston->ClientEnvironment().front().substr(sizeof("WAYLAND_DISPLAY"));
  ChildProcess program({ProgramUnderTest()}, weston->QtClientEnvironment());
  // The loop's busy pause runs once the window shows.
  ASSERT_TRUE(WaitUntil([&] { return ProcessorTime(program.Pid()) >= 300ms; }, 20s))
      << program.Output();
  weston.reset();
  EXPECT_EQ(program.WaitExit(10s), 1);
  EXPECT_EQ(program.Output(), "zav: lost the connection to the Wayland compositor at \"" + socket +
                                  "\": it has gone away\n");
}

}  // namespace
}  // namespace zav::e2e
