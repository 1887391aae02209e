// Whole-program figures on both window systems in one run: a private Xvfb
// (at scale 1, and at twice the scale with Qt's scale factor) and a private
// headless sway with the program as a native Wayland client.
// For each, the time from the start of the process to the first frame on
// screen (median of many starts) and the peak resident memory of the
// running program. On X11 the probe reads the screen itself; on Wayland
// zav-screen-watch tells when the output first showed a frame, by the
// output's own clock.
//
//   startup_probe [runs]
//
// Beside two peer viewers, feh showing one frame and gifview animating the
// eighteen as a GIF (bench/app/install-peers.sh installs them): the time
// from exec to the window mapped and to the picture on screen, and the
// peak memory of each, in interleaved rounds on X11 (with `openbox`, also
// under openbox), and of the program alone on Wayland (see
// startup/peer_comparison.h):
//
//   startup_probe peers [rounds] [openbox]
//
// Where the program's own start goes on X11, step by step from outside
// (strace), with a private session bus, an address where none listens and
// none set (see startup/start_breakdown.h):
//
//   startup_probe breakdown [starts]

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/app/startup/peer_comparison.h"
#include "bench/app/startup/probe_sessions.h"
#include "bench/app/startup/start_breakdown.h"
#include "bench/app/startup/start_figures.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"

namespace {

using namespace std::chrono_literals;
using zav::bench::Session;

// Starts the program `runs` times and prints the figures; false if a start
// showed no frame.
bool Probe(const Session& session, int runs) {
  std::vector<double> startMs;
  long peakKb = 0;
  for (int run = 0; run < runs; ++run) {
    const std::unique_ptr<zav::bench::FirstFrameWatch> watch = session.watch();
    const zav::bench::Clock::time_point start = zav::bench::Clock::now();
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
  const zav::bench::Spread spread = zav::bench::SpreadOf(startMs);
  std::printf("%-8s start to first frame: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n",
              session.name, spread.median, spread.min, spread.max, runs);
  std::printf("%-8s peak resident memory: %.1f MB\n", session.name,
              static_cast<double>(peakKb) / 1024.0);
  return true;
}

int Count(int argc, char** argv, int index, int otherwise) {
  return argc > index ? std::max(1, std::atoi(argv[index])) : otherwise;
}

int ComparePeers(int argc, char** argv) {
  // Only for the GIF reader's plugin: the viewers draw, not the probe.
  const QCoreApplication application(argc, argv);
  const bool openbox = argc > 3 && std::string_view(argv[3]) == "openbox";
  return zav::bench::ComparePeers(Count(argc, argv, 2, 10), openbox) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "peers") {
    return ComparePeers(argc, argv);
  }
  if (argc > 1 && std::string_view(argv[1]) == "breakdown") {
    const QCoreApplication application(argc, argv);
    return zav::bench::BreakDownStart(Count(argc, argv, 2, 5)) ? 0 : 1;
  }
  const int runs = Count(argc, argv, 1, 15);
  // Room for the window at twice the scale as well.
  zav::e2e::XServer server({2560, 2048});
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication application(argc, argv);
  const zav::bench::FrameRowHashes frames =
      zav::bench::FrameRows(zav::frames::FrameHolders::Builtin());
  if (!Probe(zav::bench::X11Session(server, frames), runs)) {
    return 1;
  }
  // At twice the scale, with the frames drawn at twice the density.
  const zav::bench::FrameRowHashes doubled =
      zav::bench::FrameRows(zav::frames::FrameHolders::Builtin(zav::frames::DoubleDensity));
  if (!Probe(zav::bench::X11Session(server, doubled, 2), runs)) {
    return 1;
  }
  zav::e2e::WaylandSession compositor;
  return Probe(zav::bench::WaylandSessionOf(compositor, frames), runs) ? 0 : 1;
}
