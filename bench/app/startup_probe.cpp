// Whole-program figures on both window systems in one run: a private Xvfb
// and a private headless sway with the program as a native Wayland client.
// For each, the time from the start of the process to the first frame on
// screen (median of many starts) and the peak resident memory of the
// running program. On Wayland the screen is read through grim, a program
// of its own per look: its median time is printed as well, since a first
// frame can be seen no sooner than one look after it shows.
//
//   startup_probe [runs]

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/window_layout.h"
#include "frames/frame_holders.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wayland_session.h"
#include "tests/support/wayland_window_probe.h"
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A row through the engine's axis tells a frame from the background.
constexpr int ProbeRow = 205;

// One window system as the probe sees it: what the program needs to reach
// it, and a look at one screen row of the client area's picture.
struct Session {
  const char* name;
  std::vector<std::string> environment;
  std::function<QImage()> lookAtRow;
};

// The picture's probe row within a client area at `client`, in pixels.
QRect ProbeRowOf(QPoint client) {
  return {client + QPoint(zav::app::InnerLeft, zav::app::InnerTop + ProbeRow),
          QSize(zav::frames::PictureWidth, 1)};
}

// Any frame will do: the first one stays on screen only while the table
// loads, a few milliseconds, and is replaced at once by the first pass.
bool FrameInRow(const QImage& row, const zav::frames::FrameHolders& holders) {
  if (row.width() != zav::frames::PictureWidth) {
    return false;
  }
  for (int number = 1; number <= 18; ++number) {
    const uchar* frameRow = holders.Image(number).constScanLine(ProbeRow);
    if (std::memcmp(row.constScanLine(0), frameRow, zav::frames::PictureStride) == 0) {
      return true;
    }
  }
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Starts the program `runs` times and prints the figures; false if a start
// showed no frame.
bool Probe(const Session& session, int runs, const zav::frames::FrameHolders& holders) {
  std::vector<double> startMs;
  long peakKb = 0;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    zav::e2e::ChildProcess program({zav::e2e::ProgramUnderTest()}, session.environment);
    while (!FrameInRow(session.lookAtRow(), holders)) {
      if (Clock::now() - start > 20s) {
        std::fprintf(stderr, "%s: no first frame: %s\n", session.name, program.Output().c_str());
        return false;
      }
      std::this_thread::sleep_for(1ms);
    }
    startMs.push_back(Milliseconds(Clock::now() - start).count());
    std::this_thread::sleep_for(1500ms);
    peakKb = std::max(peakKb, zav::e2e::StatusFieldKb(program.Pid(), "VmHWM"));
  }
  std::sort(startMs.begin(), startMs.end());
  std::printf("%-8s start to first frame: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n",
              session.name, Median(startMs), startMs.front(), startMs.back(), runs);
  std::printf("%-8s peak resident memory: %.1f MB\n", session.name,
              static_cast<double>(peakKb) / 1024.0);
  return true;
}

// The bare X server opens the client area centred on its screen.
Session X11Session(const zav::e2e::XServer& server) {
  const QSize screen = server.ScreenSize();
  const QRect row = ProbeRowOf(
      {(screen.width() - zav::app::ClientWidth) / 2, (screen.height() - zav::app::ClientHeight) / 2});
  return {"X11", {server.DisplayVariable(), "QT_QPA_PLATFORM=xcb"}, [row] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, row.x(), row.y(), row.width(), row.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
          }};
}

// The compositor places the window: one start, read through its tree,
// tells where, and every start after it opens there again.
Session WaylandSessionOf(zav::e2e::WaylandSession& compositor) {
  QPoint client;
  {
    zav::e2e::WaylandWindowProbe probe(compositor);
    probe.Start();
    client = probe.ClientGeometry().topLeft();
  }
  std::vector<std::string> environment = compositor.ClientEnvironment();
  environment.emplace_back("QT_QPA_PLATFORM=wayland");
  const QRect row = ProbeRowOf(client);
  return {"Wayland", environment, [&compositor, row] { return compositor.Grab(row); }};
}

void PrintLookTime(const Session& session) {
  std::vector<double> lookMs;
  for (int look = 0; look < 21; ++look) {
    const Clock::time_point start = Clock::now();
    session.lookAtRow();
    lookMs.push_back(Milliseconds(Clock::now() - start).count());
  }
  std::printf("%-8s one look at the screen (grim): median %.1f ms\n", session.name,
              Median(lookMs));
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  zav::e2e::XServer server;
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication application(argc, argv);
  const zav::frames::FrameHolders holders = zav::frames::FrameHolders::Builtin();
  if (!Probe(X11Session(server), runs, holders)) {
    return 1;
  }
  zav::e2e::WaylandSession compositor;
  const Session wayland = WaylandSessionOf(compositor);
  PrintLookTime(wayland);
  return Probe(wayland, runs, holders) ? 0 : 1;
}
