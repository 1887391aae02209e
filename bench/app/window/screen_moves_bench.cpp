// Moves the running window between two outputs of a private headless sway,
// one at scale 1 and one at scale 2, fifty times at the top speed, some
// moves back sooner than the other set decodes, and prints:
//   - the longest gap between two frames painted from the first move on,
//     and for comparison in the 3 s before it, with the window still: the
//     machine's own share of the figure;
//   - the time from a move to the first frame of the set that output needs
//     (median and longest), over the moves that wait for one, and how many
//     were overtaken by the next move first;
//   - the program's VmRSS after every ten moves and at the end.
// The window is the program's own, made as main makes it, in this process,
// so that each paint of its picture area is seen as it happens.
//
//   screen_moves_bench
//
// It runs itself again as the compositor's client, with the argument
// --client, and passes on what that prints.

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/window/zav_window.h"
#include "frames/frame_holders.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"
#include "tests/support/child_process.h"
#include "tests/support/wayland_session.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* Single = "HEADLESS-1";
constexpr const char* Doubled = "HEADLESS-2";
constexpr int Moves = 50;
// How long the window stays after each move, in turn: some moves back come
// before the set at twice the density can have decoded.
constexpr std::array<int, 4> StaysMs = {100, 1500, 250, 5000};
// From the window's first exposure until the frames are loaded and the
// loop runs, and after the last move until its set is surely on screen.
constexpr int SettleMs = 3000;

long VmRssKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

struct Paint {
  qint64 atNs;
  int density;
};

struct Move {
  qint64 atNs;
  int density;       // that the output needs
  int densityShown;  // of the set on screen when it was made
};

// Notes each paint of the picture area, and which set it painted from.
class PaintWatch : public QObject {
 public:
  PaintWatch(zav::app::PictureArea& area, const QElapsedTimer& clock)
      : area_(area), clock_(clock) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && recording) {
      paints.push_back({clock_.nsecsElapsed(), DensityShown()});
    }
    return false;
  }
  int DensityShown() const { return static_cast<int>(area_.Picture().devicePixelRatio()); }
  bool recording = false;
  std::vector<Paint> paints;

 private:
  zav::app::PictureArea& area_;
  const QElapsedTimer& clock_;
};

double Ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

qint64 LongestGap(const std::vector<Paint>& paints, qint64 fromNs, qint64 untilNs) {
  qint64 longest = 0;
  for (std::size_t k = 1; k < paints.size(); ++k) {
    if (paints[k - 1].atNs >= fromNs && paints[k].atNs <= untilNs) {
      longest = std::max(longest, paints[k].atNs - paints[k - 1].atNs);
    }
  }
  return longest;
}

void Report(const std::vector<Paint>& paints, const std::vector<Move>& moves,
            const std::vector<long>& rssKb) {
  const qint64 firstMoveNs = moves.front().atNs;
  std::vector<qint64> arrivals;
  int overtaken = 0;
  for (std::size_t m = 0; m < moves.size(); ++m) {
    if (moves[m].density == moves[m].densityShown) {
      continue;
    }
    const qint64 until = m + 1 < moves.size() ? moves[m + 1].atNs : INT64_MAX;
    const auto first = std::find_if(paints.begin(), paints.end(), [&](const Paint& paint) {
      return paint.atNs > moves[m].atNs && paint.density == moves[m].density;
    });
    if (first == paints.end() || first->atNs >= until) {
      ++overtaken;
    } else {
      arrivals.push_back(first->atNs - moves[m].atNs);
    }
  }
  std::sort(arrivals.begin(), arrivals.end());
  std::printf("moves: %zu, frames painted: %zu\n", moves.size(), paints.size());
  std::printf("longest gap between frames: %.1f ms (in the %d ms before the first move: %.1f ms)\n",
              Ms(LongestGap(paints, firstMoveNs, INT64_MAX)), SettleMs,
              Ms(LongestGap(paints, 0, firstMoveNs)));
  if (arrivals.empty()) {
    std::printf("move to the other set on screen: never before the next move\n");
  } else {
    std::printf("move to the other set on screen: median %.0f ms, longest %.0f ms (%zu moves)\n",
                Ms(arrivals[arrivals.size() / 2]), Ms(arrivals.back()), arrivals.size());
  }
  std::printf("moves overtaken before their set showed: %d\n", overtaken);
  std::printf("VmRSS every 10 moves (kB):");
  for (const long kb : rssKb) {
    std::printf(" %ld", kb);
  }
  std::printf("\n");
}

// The client: the window as main makes it, with the moves made on timers
// that fire inside the loop's event-pump passes.
int RunClient(int argc, char** argv) {
  QApplication application(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  zav::app::ZAV window(zav::frames::FrameHolders::Builtin(
      zav::frames::DensityFor(screen->devicePixelRatio()), zav::frames::RestOfPictures::WhenAsked));
  QElapsedTimer clock;
  clock.start();
  PaintWatch watch(window.Picture1(), clock);
  window.Picture1().installEventFilter(&watch);
  std::vector<Move> moves;
  std::vector<long> rssKb;
  const std::string self = "[pid=" + std::to_string(getpid()) + "] move container to output ";
  // Started, not waited for: the loop goes on meanwhile.
  const auto moveTo = [&](const char* output) {
    QProcess swaymsg;
    swaymsg.setProgram("swaymsg");
    swaymsg.setArguments({QString::fromStdString(self + output)});
    swaymsg.setStandardOutputFile(QProcess::nullDevice());
    swaymsg.startDetached();
  };
  QTimer moveTimer;
  moveTimer.setSingleShot(true);
  QObject::connect(&moveTimer, &QTimer::timeout, [&] {
    const int made = static_cast<int>(moves.size());
    if (made > 0 && made % 10 == 0) {
      rssKb.push_back(VmRssKb());
    }
    if (made == Moves) {
      watch.recording = false;
      Report(watch.paints, moves, rssKb);
      std::fflush(nullptr);
      std::_Exit(EXIT_SUCCESS);
    }
    const bool toDoubled = made % 2 == 0;
    moves.push_back({clock.nsecsElapsed(), toDoubled ? 2 : 1, watch.DensityShown()});
    moveTo(toDoubled ? Doubled : Single);
    const int stay =
        made + 1 == Moves ? SettleMs : StaysMs[static_cast<std::size_t>(made) % StaysMs.size()];
    moveTimer.start(stay);
  });
  // The pointer at the picture's corner: the top speed, no pause at all.
  QTimer::singleShot(SettleMs, [&] {
    moveTo(Single);
    window.PointerMoved(zav::layout::InnerLeft, zav::layout::InnerTop);
    QTimer::singleShot(SettleMs, [&] {
      watch.recording = true;
      moveTimer.start(SettleMs);
    });
  });
  window.ShowCentred();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--client") {
    return RunClient(argc, argv);
  }
  zav::e2e::WaylandSession sway;
  sway.Command("create_output");
  sway.Command(std::string("output ") + Single + " mode 1280x721 scale 1 pos 0 0");
  sway.Command(std::string("output ") + Doubled + " mode 2560x1442 scale 2 pos 1280 0");
  std::vector<std::string> environment = sway.QtClientEnvironment();
  environment.emplace_back("DISPLAY=");
  zav::e2e::ChildProcess client({std::filesystem::read_symlink("/proc/self/exe"), "--client"},
                                environment);
  const std::optional<int> status = client.WaitExit(10min);
  std::fputs(client.Output().c_str(), stdout);
  return status.value_or(1);
}
