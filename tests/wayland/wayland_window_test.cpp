// What only Wayland has: the program as a native client of the compositor,
// which places the window, draws its caption bar, asks it to close, scales
// the output and hides the window on another workspace.

#include <sys/resource.h>

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "layout/window_layout.h"
#include "tests/e2e/e2e_environment.h"
#include "tests/e2e/scaled_picture_checks.h"
#include "tests/e2e/watched_run.h"
#include "tests/support/process_status.h"
#include "tests/support/wait_until.h"
#include "tests/support/wayland_window_probe.h"

namespace zav::e2e {
namespace {

class WaylandWindow : public testing::Test {
 protected:
  WaylandWindowProbe probe{Sway()};
};

TEST_F(WaylandWindow, IsANativeClientWithTheDesktopEntrysAppIdAndItsCaption) {
  probe.Start();  // waits until the client shows one of the frames exactly
  const QJsonObject window = probe.WindowNode();
  EXPECT_EQ(window.value("shell").toString(), "xdg_shell") << "not a native Wayland client";
  EXPECT_EQ(window.value("app_id").toString(), "org.tarvesk.zav");
  EXPECT_EQ(window.value("name").toString(), layout::Caption);
  EXPECT_EQ(probe.ClientGeometry().size(), QSize(1004, 373));
  // A window of one fixed size floats, wholly on the output, where the
  // compositor places it; the compositor draws its caption bar.
  EXPECT_EQ(window.value("type").toString(), "floating_con");
  EXPECT_TRUE(QRect(QPoint(0, 0), Sway().LayoutSize()).contains(probe.ClientGeometry()));
  EXPECT_EQ(window.value("border").toString(), "normal");
}

// One size only: made to fill the output, the window asks to be as it was,
// and shows the frames as before.
TEST_F(WaylandWindow, TakesItsSizeBackWhenMadeFullscreen) {
  probe.Start();
  probe.CommandWindow("fullscreen enable");
  EXPECT_TRUE(WaitUntil(
      [&] {
        const QJsonObject window = probe.WindowNode();
        return window.value("fullscreen_mode").toInt() == 0 &&
               window.value("type").toString() == "floating_con";
      },
      10s))
      << "still fullscreen";
  const QJsonObject client = probe.WindowNode().value("window_rect").toObject();
  EXPECT_EQ(QSize(client.value("width").toInt(), client.value("height").toInt()), QSize(1004, 373));
  EXPECT_GE(probe.WaitForChange(-1), 0) << "no frame shows";
}

// The compositor draws the caption bar, so the program needs no OpenGL to
// find out whether it may draw one: none is loaded, which would cost some
// 95 ms before the first frame and 50 MB.
TEST_F(WaylandWindow, LoadsNoOpenGLWhereTheCompositorDrawsTheCaptionBar) {
  probe.Start();
  std::ifstream maps("/proc/" + std::to_string(probe.Program().Pid()) + "/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
  ASSERT_NE(mapped.find("libQt6WaylandClient"), std::string::npos) << "not a Wayland client";
  for (const char* library : {"libEGL_mesa", "libLLVM", "swrast_dri"}) {
    EXPECT_EQ(mapped.find(library), std::string::npos) << library << " loaded";
  }
  EXPECT_EQ(probe.WindowNode().value("border").toString(), "normal");
}

TEST_F(WaylandWindow, CloseRequestEndsTheProgramLikeEscape) {
  probe.Start();
  probe.CommandWindow("kill");  // sway's close request, as its close key sends
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
}

// While the window is on a workspace that is not shown, the compositor
// draws none of it and sends it no frame callbacks; the loop goes on all
// the same, and when the window is back it runs on and answers keys at once.
// The screen cannot tell how far the run went meanwhile (the frames go round
// every 1.8 s), but a loop that waits for the compositor waits idle, while
// the running loop's pause keeps a processor busy: hidden, the program goes
// on using processor time. Other work on the machine can only delay that,
// so the test waits for it, with a bound, instead of timing it.
TEST_F(WaylandWindow, KeepsRunningOnAnotherWorkspaceAndAnswersKeysWhenBack) {
  probe.Start();
  probe.CommandWindow("move to workspace away");
  ASSERT_TRUE(WaitUntil([&] { return !probe.WindowShown(); }, 5s));
  // Five start pauses of counting; a program waiting idle uses a few
  // milliseconds in the whole bound.
  constexpr std::chrono::milliseconds BusyWhileHidden{500};
  constexpr std::chrono::seconds Bound{20};
  const pid_t pid = probe.Program().Pid();
  const std::chrono::milliseconds hiddenFrom = ProcessorTime(pid);
  EXPECT_TRUE(WaitUntil([&] { return ProcessorTime(pid) - hiddenFrom >= BusyWhileHidden; }, Bound))
      << "the loop stood still while hidden: " << (ProcessorTime(pid) - hiddenFrom).count()
      << " ms of processor time in " << Bound.count() << " s";
  EXPECT_FALSE(probe.WindowShown()) << "shown again while watched";
  probe.CommandWindow("move to workspace 1");
  probe.CommandWindow("focus");
  // The first picture may be the last one the compositor had of the window.
  const int first = probe.WaitForChange(-1);
  ASSERT_GE(first, 0) << "no frame on screen when back";
  EXPECT_GE(probe.WaitForChange(first), 0) << "the run did not go on when back";
  probe.Type("slash");
  const int held = probe.WaitForHold(400ms, 3s);
  ASSERT_GE(held, 0) << "the step key did not hold the run";
  probe.Type("period");
  EXPECT_EQ(probe.WaitForHold(400ms, 3s), Ahead(held, 1));
}

// The output at scale 2: the compositor wants buffers of twice the size,
// and the program's layout stays in logical pixels. The output is 721
// logical pixels high so that the compositor centres the window on a whole
// pixel, where the layout's pixels and the window's meet. The probe's
// pointer spans the layout as it is when the probe is made.
class AtTwiceTheScale : public testing::Test {
 protected:
  void SetUp() override {
    Sway().SetTwiceTheScale();
    probeOwner = std::make_unique<WaylandWindowProbe>(Sway());
  }
  void TearDown() override {
    probeOwner.reset();
    Sway().SetOutput({1280, 720}, 1);
  }
  std::unique_ptr<WaylandWindowProbe> probeOwner;
};

TEST_F(AtTwiceTheScale, KeepsItsLayoutAndShowsThePictureAtTwiceTheDensity) {
  WaylandWindowProbe& probe = *probeOwner;
  probe.Start({}, false);
  EXPECT_EQ(probe.ClientGeometry().size(), QSize(1004, 373));
  EXPECT_EQ(probe.GrabClient().size(), QSize(2008, 746));
  ExpectSharpPicture(probe);
}

TEST_F(AtTwiceTheScale, ANewFrameLeavesNoTraceOfTheOneBefore) {
  WaylandWindowProbe& probe = *probeOwner;
  probe.Start({}, false);
  ExpectNoTraceOfTheFrameBefore(probe);
}

// An output scaled anew in place keeps its logical size, and Qt 6.4 tells
// the window of it by no event. Scaled to 1, the window gives the set at
// twice the density back; scaled to 2 again, it takes it again.
TEST_F(AtTwiceTheScale, FollowsItsOutputScaledAnewInPlace) {
  WaylandWindowProbe& probe = *probeOwner;
  probe.Start({}, false);
  ASSERT_TRUE(WaitUntil([&] { return FrameShownAtTwice(probe, probe.GrabClient()) >= 0; }, 10s))
      << "no frame at twice the density at scale 2";
  const pid_t pid = probe.Program().Pid();
  const long doubleKb = StatusFieldKb(pid, "VmRSS");
  Sway().SetOutput({1280, 721}, 1);
  EXPECT_TRUE(WaitUntil([&] { return StatusFieldKb(pid, "VmRSS") < doubleKb - 60 * 1024; }, 10s))
      << "the set at twice the density was kept at scale 1";
  Sway().SetTwiceTheScale();
  EXPECT_TRUE(WaitUntil([&] { return FrameShownAtTwice(probe, probe.GrabClient()) >= 0; }, 10s))
      << "no frame at twice the density when scaled back to 2";
  EXPECT_TRUE(probe.Program().Running()) << probe.Program().Output();
}

// In hand mode each reported move steps the crank. Taken from device
// pixels, the left edge's column 1 would be column 2, inside the picture,
// and column 1000 would be outside the window.
TEST_F(AtTwiceTheScale, PointerPositionsAreLogicalPixels) {
  WaylandWindowProbe& probe = *probeOwner;
  probe.Start({}, false);
  // A click while the frames load would leave hand mode on under the run
  // that starts after them.
  ASSERT_TRUE(WaitForTheLoop(probe));
  probe.MoveTo(500, 100);
  probe.Click();
  probe.MoveTo(500, 110);  // the first move in hand mode holds the run
  const QImage held = probe.WaitForSteadyPicture();
  ASSERT_FALSE(held.isNull());
  const int frame = FrameShownAtTwice(probe, held);
  ASSERT_GE(frame, 0);
  probe.MoveTo(1, 200);
  EXPECT_EQ(FrameShownAtTwice(probe, probe.WaitForSteadyPicture()), frame)
      << "a move over the edge was reported";
  probe.MoveTo(1000, 300);
  EXPECT_EQ(FrameShownAtTwice(probe, probe.WaitForSteadyPicture()), Ahead(frame, 1))
      << "a move down near the right edge did not step";
}

// Two outputs side by side, of scale 1 and 2. Moved onto the other one, the
// window takes the set of that density, decoded meanwhile, and gives the
// memory of the set before back when it comes home.
class TwoDensities : public testing::Test {
 public:
  // The second output is made once a session and only disabled after.
  void SetUp() override {
    bool made = false;
    for (const auto& output : Sway().Query("get_outputs").array()) {
      made = made || output.toObject().value("name").toString() == Doubled;
    }
    if (!made) {
      Sway().Command("create_output");
    }
    Sway().Command("output " + std::string(Single) + " pos 0 0");
    Sway().Command("output " + std::string(Doubled) + " enable mode 2560x1442 scale 2 pos 1280 0");
  }
  void TearDown() override { Sway().Command("output " + std::string(Doubled) + " disable"); }

  // What the client area shows where it is now, in device pixels of the
  // output it is on.
  QImage GrabClientNow(const WaylandWindowProbe& probe, int scale) const {
    return Sway().Grab(probe.ClientGeometryNow(), scale);
  }

  static constexpr const char* Single = "HEADLESS-1";
  static constexpr const char* Doubled = "HEADLESS-2";
};

TEST_F(TwoDensities, AWindowMovedToAnotherDensityShowsItsSetAndGivesTheOtherBack) {
  WaylandWindowProbe probe(Sway());
  // sway opens it on the output it focuses, which may be either.
  probe.Start({}, false);
  probe.CommandWindow("move container to output " + std::string(Single));
  ASSERT_TRUE(WaitUntil([&] { return WindowProbe::FrameIn(GrabClientNow(probe, 1), {}) > 0; }, 10s))
      << "no 96-dpi frame on the output of scale 1";
  const long singleKb = StatusFieldKb(probe.Program().Pid(), "VmRSS");
  probe.CommandWindow("move container to output " + std::string(Doubled));
  EXPECT_TRUE(
      WaitUntil([&] { return FrameShownAtTwice(probe, GrabClientNow(probe, 2)) >= 0; }, 10s))
      << "no frame at twice the density on the output of scale 2";
  const long doubleKb = StatusFieldKb(probe.Program().Pid(), "VmRSS");
  EXPECT_GT(doubleKb, singleKb + 60 * 1024) << "the set at twice the density was not decoded";
  probe.CommandWindow("move container to output " + std::string(Single));
  EXPECT_TRUE(
      WaitUntil([&] { return WindowProbe::FrameIn(GrabClientNow(probe, 1), {}) >= 0; }, 10s))
      << "no 96-dpi frame back on the output of scale 1";
  EXPECT_TRUE(WaitUntil(
      [&] { return StatusFieldKb(probe.Program().Pid(), "VmRSS") < doubleKb - 60 * 1024; }, 10s))
      << "the set at twice the density was not given back";
}

// A window on the output of scale 1 whose loop runs, at the top speed if
// asked: one pointer move at the picture's corner, and the pointer away.
void StartOnSingle(WaylandWindowProbe& probe, const TwoDensities& outputs, bool topSpeed) {
  probe.Start({}, false);
  probe.CommandWindow("move container to output " + std::string(TwoDensities::Single));
  int first = -1;
  ASSERT_TRUE(WaitUntil(
      [&] { return (first = WindowProbe::FrameIn(outputs.GrabClientNow(probe, 1), {})) >= 0; },
      10s))
      << "no 96-dpi frame on the output of scale 1";
  // A move while the frames load would be taken before the run starts.
  ASSERT_TRUE(WaitUntil(
      [&] {
        const int shown = WindowProbe::FrameIn(outputs.GrabClientNow(probe, 1), {});
        return shown >= 0 && shown != first;
      },
      10s))
      << "the loop did not run";
  if (topSpeed) {
    probe.PassPointerOver(layout::InnerLeft, layout::InnerTop);
  }
}

// AddressSanitizer holds freed memory back (its quarantine, 256 MB by
// default) to catch late uses of it, so what the program gives back shows
// only in a build without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreedMemoryHeldBack = true;
#else
constexpr bool FreedMemoryHeldBack = false;
#endif

// Moved to the output of scale 2 and straight back, at the top speed, for
// less time than its set there decodes, the window runs on, and the sets
// it dropped on their way give their memory back.
TEST_F(TwoDensities, QuickMovesThereAndBackGiveTheDroppedSetsMemoryBack) {
  WaylandWindowProbe probe(Sway());
  ASSERT_NO_FATAL_FAILURE(StartOnSingle(probe, *this, true));
  const pid_t pid = probe.Program().Pid();
  const long singleKb = StatusFieldKb(pid, "VmRSS");
  // How long the window stays on the other output, in turn.
  const std::chrono::milliseconds stays[] = {0ms, 40ms, 120ms, 250ms};
  constexpr int Trips = 16;
  for (int trip = 0; trip < Trips; ++trip) {
    probe.CommandWindow("move container to output " + std::string(Doubled));
    std::this_thread::sleep_for(stays[trip % std::size(stays)]);
    probe.CommandWindow("move container to output " + std::string(Single));
  }
  QImage before = GrabClientNow(probe, 1);
  QImage now;
  EXPECT_TRUE(WaitUntil([&] { return (now = GrabClientNow(probe, 1)) != before; }, 5s))
      << "the picture stood still after the moves: " << probe.Program().Output();
  EXPECT_TRUE(probe.Program().Running()) << probe.Program().Output();
  if (FreedMemoryHeldBack) {
    return;
  }
  EXPECT_TRUE(WaitUntil([&] { return StatusFieldKb(pid, "VmRSS") < singleKb + 30 * 1024; }, 10s))
      << "the sets dropped on their way kept their memory: "
      << StatusFieldKb(pid, "VmRSS") - singleKb << " kB more";
}

// With no memory for the set at twice the density, the window moved to the
// output of scale 2 goes on with the set it has; given the memory, the next
// move there takes the set at twice the density.
TEST_F(TwoDensities, NoMemoryForTheOtherSetKeepsTheSetInUse) {
  WaylandWindowProbe probe(Sway());
  ASSERT_NO_FATAL_FAILURE(StartOnSingle(probe, *this, false));
  const pid_t pid = probe.Program().Pid();
  // The address space the program has, and 60 MB more: less than the set
  // at twice the density takes.
  rlimit unlimited{};
  ASSERT_EQ(prlimit(pid, RLIMIT_AS, nullptr, &unlimited), 0);
  const rlimit limited{static_cast<rlim_t>(StatusFieldKb(pid, "VmSize") + 60 * 1024) * 1024,
                       unlimited.rlim_max};
  ASSERT_EQ(prlimit(pid, RLIMIT_AS, &limited, nullptr), 0);
  probe.CommandWindow("move container to output " + std::string(Doubled));
  // Running on, the picture changes from one look to the next; an error
  // box would hold it, and end the program once dismissed.
  QImage before = GrabClientNow(probe, 2);
  for (int look = 0; look < 5; ++look) {
    QImage now;
    ASSERT_TRUE(WaitUntil([&] { return (now = GrabClientNow(probe, 2)) != before; }, 5s))
        << "the picture stood still on the output of scale 2: " << probe.Program().Output();
    before = now;
  }
  EXPECT_LT(FrameShownAtTwice(probe, before), 0) << "a set at twice the density was decoded";
  ASSERT_TRUE(probe.Program().Running()) << probe.Program().Output();
  ASSERT_EQ(prlimit(pid, RLIMIT_AS, &unlimited, nullptr), 0);
  probe.CommandWindow("move container to output " + std::string(Single));
  probe.CommandWindow("move container to output " + std::string(Doubled));
  EXPECT_TRUE(
      WaitUntil([&] { return FrameShownAtTwice(probe, GrabClientNow(probe, 2)) >= 0; }, 20s))
      << "no frame at twice the density once memory was there";
}

}  // namespace
}  // namespace zav::e2e
