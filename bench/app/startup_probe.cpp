// Whole-program figures on both window systems in one run: a private Xvfb
// and a private headless sway with the program as a native Wayland client.
// For each, the time from the start of the process to the first frame on
// screen (median of many starts) and the peak resident memory of the
// running program. On X11 the probe reads the screen itself; on Wayland
// zav-screen-watch tells when the output first showed a frame, by the
// output's own clock.
//
//   startup_probe [runs]

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/window_layout.h"
#include "bench/app/screen_watch/colour_hash.h"
#include "frames/frame_holders.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/wayland_session.h"
#include "tests/support/wayland_window_probe.h"
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A row through the engine's axis tells a frame from the background.
constexpr int ProbeRow = 205;

// The picture's probe row within a client area at `client`, in pixels.
QRect ProbeRowOf(QPoint client) {
  return {client + QPoint(zav::app::InnerLeft, zav::app::InnerTop + ProbeRow),
          QSize(zav::frames::PictureWidth, 1)};
}

// Tells when a frame first shows after a start. Any frame will do: the
// first one stays on screen only while the table loads, a few
// milliseconds, and is replaced at once by the first pass.
class FirstFrameWatch {
 public:
  virtual ~FirstFrameWatch() = default;
  // When the first frame showed, counted from `start`; nothing if none
  // showed within 20 s.
  virtual std::optional<double> MsToFirstFrame(Clock::time_point start) = 0;
};

// One window system as the probe sees it: what the program needs to reach
// it, and a watch to make before each start.
struct Session {
  const char* name;
  std::vector<std::string> environment;
  std::function<std::unique_ptr<FirstFrameWatch>()> watch;
};

using FrameRowHashes = std::set<std::uint64_t>;

std::uint64_t RowHash(const uchar* row) {
  return zav::bench::ColourHash(row, zav::frames::PictureWidth, 1, zav::frames::PictureStride);
}

// The probe row of each of the eighteen frames.
FrameRowHashes FrameRows(const zav::frames::FrameHolders& holders) {
  FrameRowHashes hashes;
  for (int number = 1; number <= 18; ++number) {
    hashes.insert(RowHash(holders.Image(number).constScanLine(ProbeRow)));
  }
  return hashes;
}

// X11: the probe reads the row itself, a round trip to the X server.
class ScreenRowLooks : public FirstFrameWatch {
 public:
  ScreenRowLooks(QRect row, const FrameRowHashes& frames) : row_(row), frames_(frames) {}

  std::optional<double> MsToFirstFrame(Clock::time_point start) override {
    while (!FrameInRow()) {
      if (Clock::now() - start > 20s) {
        return std::nullopt;
      }
      std::this_thread::sleep_for(1ms);
    }
    return Milliseconds(Clock::now() - start).count();
  }

 private:
  bool FrameInRow() const {
    const QImage row = QGuiApplication::primaryScreen()
                           ->grabWindow(0, row_.x(), row_.y(), row_.width(), row_.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    return row.width() == zav::frames::PictureWidth &&
           frames_.contains(RowHash(row.constScanLine(0)));
  }

  QRect row_;
  const FrameRowHashes& frames_;
};

// Wayland: zav-screen-watch reports each change the output shows in the
// row, with the output's time of it on the monotonic clock, which is also
// the steady clock's.
class OutputRowWatch : public FirstFrameWatch {
 public:
  OutputRowWatch(QRect row, const std::vector<std::string>& environment,
                 const FrameRowHashes& frames)
      : watch_({ZAV_SCREEN_WATCH, std::to_string(row.x()), std::to_string(row.y()),
                std::to_string(row.width()), std::to_string(row.height())},
               environment),
        frames_(frames) {
    // Its first line is the row as it finds it: it watches from then on.
    if (!zav::e2e::WaitUntil([this] { return !watch_.Output().empty(); }, 10s)) {
      throw std::runtime_error("zav-screen-watch did not start: " + watch_.Output());
    }
  }

  std::optional<double> MsToFirstFrame(Clock::time_point start) override {
    const auto startNs = std::chrono::nanoseconds(start.time_since_epoch()).count();
    std::optional<double> shown;
    zav::e2e::WaitUntil(
        [&] {
          std::istringstream lines(watch_.Output());
          std::uint64_t ns = 0;
          std::uint64_t hash = 0;
          while (!shown && lines >> ns >> std::hex >> hash >> std::dec) {
            if (std::cmp_greater_equal(ns, startNs) && frames_.contains(hash)) {
              shown = static_cast<double>(ns - static_cast<std::uint64_t>(startNs)) / 1e6;
            }
          }
          return shown.has_value();
        },
        20s);
    return shown;
  }

 private:
  zav::e2e::ChildProcess watch_;
  const FrameRowHashes& frames_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Starts the program `runs` times and prints the figures; false if a start
// showed no frame.
bool Probe(const Session& session, int runs) {
  std::vector<double> startMs;
  long peakKb = 0;
  for (int run = 0; run < runs; ++run) {
    const std::unique_ptr<FirstFrameWatch> watch = session.watch();
    const Clock::time_point start = Clock::now();
    zav::e2e::ChildProcess program({zav::e2e::ProgramUnderTest()}, session.environment);
    const std::optional<double> ms = watch->MsToFirstFrame(start);
    if (!ms) {
      std::fprintf(stderr, "%s: no first frame: %s\n", session.name, program.Output().c_str());
      return false;
    }
    startMs.push_back(*ms);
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
Session X11Session(const zav::e2e::XServer& server, const FrameRowHashes& frames) {
  const QSize screen = server.ScreenSize();
  const QRect row = ProbeRowOf(
      {(screen.width() - zav::app::ClientWidth) / 2, (screen.height() - zav::app::ClientHeight) / 2});
  return {"X11", server.QtClientEnvironment(),
          [row, &frames] { return std::make_unique<ScreenRowLooks>(row, frames); }};
}

// The compositor places the window: one start, read through its tree,
// tells where, and every start after it opens there again.
Session WaylandSessionOf(zav::e2e::WaylandSession& compositor, const FrameRowHashes& frames) {
  QPoint client;
  {
    zav::e2e::WaylandWindowProbe probe(compositor);
    probe.Start();
    client = probe.ClientGeometry().topLeft();
  }
  const std::vector<std::string> environment = compositor.QtClientEnvironment();
  const QRect row = ProbeRowOf(client);
  return {"Wayland", environment, [row, environment, &frames] {
            return std::make_unique<OutputRowWatch>(row, environment, frames);
          }};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  zav::e2e::XServer server;
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication application(argc, argv);
  const FrameRowHashes frames = FrameRows(zav::frames::FrameHolders::Builtin());
  if (!Probe(X11Session(server, frames), runs)) {
    return 1;
  }
  zav::e2e::WaylandSession compositor;
  return Probe(WaylandSessionOf(compositor, frames), runs) ? 0 : 1;
}
