// The real program on a private X server: the window, its place and
// caption, its scale, and a window manager's close request.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_environment.h"
#include "layout/window_layout.h"
#include "scaled_picture_checks.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_server.h"
#include "tests/support/zav_window_probe.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

// Where the client area's corner lies when it is centred on the screen.
QPoint CentredClient(QSize client = {layout::ClientWidth, layout::ClientHeight}) {
  const QSize screen = Server().ScreenSize();
  return {(screen.width() - client.width()) / 2, (screen.height() - client.height()) / 2};
}

// The caption as the window system must show it, written out here rather
// than taken from the program, with its runs of spaces.
constexpr const char* ShownCaption =
    "Tarvesk-ZAV 500cc Bore80 Stroke100(50+50) MaximumDimension557mm ConnRod65mm FullBalanced"
    "               Use: ./,+* mouse             ESC to Quit";

void ExpectTheLayout(const ZavWindowProbe& probe) {
  EXPECT_EQ(probe.Caption(), ShownCaption);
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

struct LanguageCase {
  const char* name;
  const char* variable;  // that chooses it
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

// The caption, the window's size and the pictures are the same in every
// language.
class WindowInALanguage : public testing::TestWithParam<LanguageCase> {
 protected:
  ZavWindowProbe probe{Server()};
};

TEST_P(WindowInALanguage, KeepsItsCaptionSizeAndPictures) {
  probe.Start({GetParam().variable});  // waits until it shows one of the frames exactly
  ExpectTheLayout(probe);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInALanguage,
                         testing::Values(LanguageCase{"German", "LANGUAGE=de"},
                                         LanguageCase{"Japanese", "LC_ALL=ja_JP.UTF-8"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowWithoutManager, AtTwiceTheScaleKeepsItsLayoutAndShowsThePictureAtTwiceTheDensity) {
  probe.Start({"QT_SCALE_FACTOR=2"}, false);
  const QRect client = probe.ClientGeometry();
  ASSERT_EQ(client.size(), QSize(2008, 746));
  EXPECT_LE((client.topLeft() - CentredClient({2008, 746})).manhattanLength(), 1);
  ExpectSharpPicture(probe);
}

TEST_F(WindowWithoutManager, AtTwiceTheScaleANewFrameLeavesNoTraceOfTheOneBefore) {
  probe.Start({"QT_SCALE_FACTOR=2"}, false);
  ASSERT_EQ(probe.ClientGeometry().size(), QSize(2008, 746));
  ExpectNoTraceOfTheFrameBefore(probe);
}

// Between 1 and 2 the picture at twice the density is reduced, not the
// 96-dpi one enlarged; as the screen reports it, by Xft.dpi too.
TEST_F(WindowWithoutManager, AtOneAndAHalfTimesTheScaleReducesThePictureAtTwiceTheDensity) {
  probe.Start({"QT_SCALE_FACTOR=1.5"}, false);
  ASSERT_EQ(probe.ClientGeometry().size(), QSize(1506, 560));
  ExpectReducedFromTwiceTheDensity(probe);
}

// The first thing the window shows is the picture: no empty picture area
// is painted before it. Watched from the start, before the window maps.
TEST(FirstContent, IsThePictureWithNothingEmptyBeforeIt) {
  const QRect client(CentredClient(), QSize(layout::ClientWidth, layout::ClientHeight));
  const auto grab = [&] {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, client.x(), client.y(), client.width(), client.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const QImage before = grab();
  ChildProcess program({ProgramUnderTest()}, Server().QtClientEnvironment());
  QImage first;
  ASSERT_TRUE(WaitUntil(
      [&] {
        first = grab();
        return first != before;
      },
      20s))
      << "the window never showed";
  EXPECT_GE(WindowProbe::FrameIn(first, {}), 0) << "something else showed before the picture";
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
  // The manager's close key acts on the window it holds active, which it
  // may make so only after the first frames (and after Qt has given the
  // window the input focus itself).
  ASSERT_TRUE(
      WaitUntil([&] { return probe.Xdo({"getactivewindow"}) == probe.WindowId() + "\n"; }, 5s))
      << "the window manager never made the window active";
  probe.Xdo({"key", "alt+F4"});
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
}

struct StartFailureCase {
  const char* name;
  std::vector<std::string> environment;  // SERVER stands for the test's own X server
  const char* says;                      // the line, or how it starts
};

// A start that cannot show the window says why in one line and ends with
// status 1: no X server there, a window system Qt does not have, no Wayland
// compositor or no runtime folder to find one in, a screen Qt cannot paint
// on. It says so in the user's language, also when Qt fails while the
// program is still starting it, and in English where the program is not
// translated into that language.
const StartFailureCase StartFailureCases[] = {
    {"NoXServer",
     {"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb"},
     "zav: cannot open the X11 display \":65000\"\n"},
    {"UnknownWindowSystem",
     {"SERVER", "QT_QPA_PLATFORM=bogus"},
     "zav: Qt has no window system \"bogus\" (QT_QPA_PLATFORM=\"bogus\"; xcb is X11, wayland is "
     "Wayland)\n"},
    {"NoCompositor",
     {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=/nonexistent/wayland-9"},
     "zav: cannot connect to a Wayland compositor at \"/nonexistent/wayland-9\" ("},
    {"NoRuntimeFolder",
     {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-1", "XDG_RUNTIME_DIR="},
     "zav: cannot connect to a Wayland compositor at \"wayland-1\" (XDG_RUNTIME_DIR is invalid "
     "or not set in the environment)\n"},
    {"EightBitScreen",
     {"EIGHT_BIT_SERVER", "QT_QPA_PLATFORM=xcb"},
     "zav: cannot draw on this screen: it has 8-bit colour, and zav needs 15-bit colour or "
     "more\n"},
    {"NoXServerInGerman",
     {"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb", "LANGUAGE=de"},
     "zav: das X11-Display „:65000“ kann nicht geöffnet werden\n"},
    {"NoXServerInAnUntranslatedLanguage",
     {"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb", "LANGUAGE=xx"},
     "zav: cannot open the X11 display \":65000\"\n"},
    {"EightBitScreenInJapanese",
     {"EIGHT_BIT_SERVER", "QT_QPA_PLATFORM=xcb", "LC_ALL=ja_JP.UTF-8"},
     "zav: この画面には描画できません：8 ビットカラーですが、zav には 15 ビットカラー以上が必要"
     "です\n"},
};

void PrintTo(const StartFailureCase& c, std::ostream* out) { *out << c.name; }

class StartFailure : public testing::TestWithParam<StartFailureCase> {};

TEST_P(StartFailure, SaysWhyInOneLineAndExitsWithStatusOne) {
  std::unique_ptr<XServer> eightBit;
  std::vector<std::string> environment;
  for (const std::string& variable : GetParam().environment) {
    if (variable == "SERVER") {
      environment.push_back(Server().DisplayVariable());
    } else if (variable == "EIGHT_BIT_SERVER") {
      eightBit = std::make_unique<XServer>(QSize(1280, 1024), 8);
      environment.push_back(eightBit->DisplayVariable());
    } else {
      environment.push_back(variable);
    }
  }
  ChildProcess program({ProgramUnderTest()}, environment);
  EXPECT_EQ(program.WaitExit(20s), 1);
  const std::string output = program.Output();
  EXPECT_TRUE(output.starts_with(GetParam().says)) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

INSTANTIATE_TEST_SUITE_P(Starts, StartFailure, testing::ValuesIn(StartFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The X server going away ends the program with status 1 and one line of
// its own that says so: as soon as the window shows, while the frames
// still load and Qt may still have the icon to send, and once the program
// has run a while (the loop's busy pause keeps it on the processor).
class LostServer : public testing::TestWithParam<bool> {};

TEST_P(LostServer, EndsWithOneLineAndStatusOne) {
  const bool afterAWhile = GetParam();
  auto server = std::make_unique<XServer>();
  const std::string display = server->Display();
  ZavWindowProbe probe(*server);
  // The test reads the screen of the shared server, not of this one: it
  // waits for the window only.
  probe.Start({}, false);
  ChildProcess& program = probe.Program();
  if (afterAWhile) {
    ASSERT_TRUE(WaitUntil([&] { return ProcessorTime(program.Pid()) >= 300ms; }, 20s))
        << program.Output();
  }
  server.reset();
  EXPECT_EQ(program.WaitExit(10s), 1);
  EXPECT_EQ(program.Output(),
            "zav: lost the connection to the X11 display \"" + display + "\": it has gone away\n");
}

INSTANTIATE_TEST_SUITE_P(Moments, LostServer, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "AfterItRanAWhile" : "AsTheWindowShows");
});

}  // namespace
}  // namespace zav::e2e
