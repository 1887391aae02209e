// Whole-program figures under a private Xvfb: the time from the start of
// the process to the first frame on screen (median of many starts), and the
// peak resident memory of the running program.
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
#include <string>
#include <thread>
#include <vector>

#include "app/window_layout.h"
#include "frames/frame_holders.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The client area is centred on the 1280 x 1024 screen; a row through the
// engine's axis tells a frame from the background.
constexpr int ClientX = (1280 - zav::app::ClientWidth) / 2;
constexpr int ClientY = (1024 - zav::app::ClientHeight) / 2;
constexpr int ProbeRow = 205;

// Any frame will do: the first one stays on screen only while the table
// loads, a few milliseconds, and is replaced at once by the first pass.
bool FrameOnScreen(QScreen* screen, const zav::frames::FrameHolders& holders) {
  using namespace zav;
  const QImage row =
      screen->grabWindow(0, ClientX + app::InnerLeft, ClientY + app::InnerTop + ProbeRow,
                         frames::PictureWidth, 1)
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
  if (row.width() != frames::PictureWidth) {
    return false;
  }
  for (int number = 1; number <= 18; ++number) {
    const uchar* frameRow = holders.Image(number).constScanLine(ProbeRow);
    if (std::memcmp(row.constScanLine(0), frameRow, frames::PictureStride) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  zav::e2e::XServer server;
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication application(argc, argv);
  const zav::frames::FrameHolders holders = zav::frames::FrameHolders::Builtin();
  std::vector<double> startMs;
  long peakKb = 0;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    zav::e2e::ChildProcess program({zav::e2e::ProgramUnderTest()}, {server.DisplayVariable()});
    while (!FrameOnScreen(QGuiApplication::primaryScreen(), holders)) {
      if (Clock::now() - start > 20s) {
        std::fprintf(stderr, "no first frame: %s\n", program.Output().c_str());
        return 1;
      }
      std::this_thread::sleep_for(1ms);
    }
    startMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_for(1500ms);
    peakKb = std::max(peakKb, zav::e2e::StatusFieldKb(program.Pid(), "VmHWM"));
  }
  std::sort(startMs.begin(), startMs.end());
  std::printf("start to first frame: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n",
              startMs[startMs.size() / 2], startMs.front(), startMs.back(), runs);
  std::printf("peak resident memory: %.1f MB\n", static_cast<double>(peakKb) / 1024.0);
  return 0;
}
