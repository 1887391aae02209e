// Whole-program figures on both window systems in one run, each at scale 1
// and at twice the scale: a private Xvfb (twice the scale with Qt's scale
// factor) and two private headless sways (outputs of scale 1 and 2) with
// the program as a native Wayland client. For each, the time from the
// start of the process to the first frame on screen (median of many
// starts, in interleaved rounds) and the peak resident memory of the
// running program. On X11 the probe reads the screen itself; on Wayland
// zav-screen-watch tells when the output first showed a frame, by the
// output's own clock.
//
//   startup_probe [runs] [other program | bare]
//
// With another build of the program (a copy of an earlier one, say), each
// of its starts follows the program's in the same session and round, and
// its figures and the ratio of its medians to the program's follow: the
// way to weigh a change against the load of a shared machine. With `bare`,
// the other is the bare Qt window (bench/app/bare_window), which shows the
// first frame where the program does and does nothing else: Qt's own share
// of the start, at each scale.
//
// Beside two peer viewers, feh showing one frame and gifview animating the
// eighteen as a GIF (bench/app/install-peers.sh installs them), a bare Qt
// window showing the first frame's pixels, Qt's own share: the time from
// exec to the window mapped and to the picture on screen, and the
// peak memory of each, in interleaved rounds on X11 (with `openbox`, also
// under openbox), and of the program alone on Wayland (see
// startup/peer_comparison.h):
//
//   startup_probe peers [rounds] [openbox]

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/app/startup/peer_comparison.h"
#include "bench/app/startup/probe_sessions.h"
#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/viewers.h"
#include "tests/support/program_under_test.h"

namespace {

using zav::bench::Session;

// The figures of one program in each session.
struct ProgramFigures {
  std::vector<std::string> command;
  std::vector<std::vector<double>> startMs;
  std::vector<long> peakKb;
};

// Prints `figures`, marked with `label`, and for each session at twice the
// scale the ratio to the one before it at scale 1; returns the spreads.
std::vector<zav::bench::Spread> Report(const std::vector<Session>& sessions,
                                       const ProgramFigures& figures, const char* label) {
  std::vector<zav::bench::Spread> spreads;
  for (std::size_t k = 0; k < sessions.size(); ++k) {
    spreads.push_back(zav::bench::SpreadOf(figures.startMs[k]));
    std::printf("%s%-10s start to first frame: median %.1f ms, min %.1f ms, max %.1f ms "
                "over %zu runs\n",
                label, sessions[k].name, spreads[k].median, spreads[k].min, spreads[k].max,
                figures.startMs[k].size());
    std::printf("%s%-10s peak resident memory: %.1f MB\n", label, sessions[k].name,
                static_cast<double>(figures.peakKb[k]) / 1024.0);
  }
  for (std::size_t k = 1; k < sessions.size(); k += 2) {
    std::printf("%s%s / %s: %.2f\n", label, sessions[k].name, sessions[k - 1].name,
                spreads[k].median / spreads[k - 1].median);
  }
  return spreads;
}

// Starts each program `runs` times in each session, one start of each in
// each per round after a round that is not counted, so that whatever else
// loads the machine weighs on every session and program alike; prints the
// figures. False if a start showed no frame.
bool Probe(const std::vector<Session>& sessions,
           const std::vector<std::vector<std::string>>& commands, int runs) {
  std::vector<ProgramFigures> programs;
  for (const std::vector<std::string>& command : commands) {
    programs.push_back({command, std::vector<std::vector<double>>(sessions.size()),
                        std::vector<long>(sessions.size(), 0)});
  }
  for (int round = 0; round <= runs; ++round) {
    for (std::size_t k = 0; k < sessions.size(); ++k) {
      for (ProgramFigures& program : programs) {
        const std::optional<zav::bench::SessionStart> start =
            zav::bench::StartInSession(sessions[k], program.command);
        if (!start) {
          return false;
        }
        program.peakKb[k] = std::max(program.peakKb[k], start->peakKb);
        if (round > 0) {
          program.startMs[k].push_back(start->ms);
        }
      }
    }
  }
  const std::vector<zav::bench::Spread> spreads = Report(sessions, programs.front(), "");
  if (programs.size() > 1) {
    std::printf("other program: %s\n", programs.back().command.front().c_str());
    const std::vector<zav::bench::Spread> others = Report(sessions, programs.back(), "other ");
    for (std::size_t k = 0; k < sessions.size(); ++k) {
      std::printf("%s, other / this: %.2f\n", sessions[k].name,
                  others[k].median / spreads[k].median);
    }
  }
  std::printf("load average %.1f\n", zav::bench::LoadAverage());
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
  const int runs = Count(argc, argv, 1, 15);
  // Room for the window at twice the scale as well.
  zav::e2e::XServer server({2560, 2048});
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication application(argc, argv);
  const zav::frames::FrameHolders single = zav::frames::FrameHolders::Builtin();
  // At twice the scale, with the frames drawn at twice the density.
  const zav::frames::FrameHolders doubled =
      zav::frames::FrameHolders::Builtin(zav::frames::DoubleDensity);
  const zav::bench::FrameRowHashes singleRows = zav::bench::FrameRows(single);
  const zav::bench::FrameRowHashes doubledRows = zav::bench::FrameRows(doubled);
  zav::e2e::WaylandSession compositor;
  zav::e2e::WaylandSession doubledCompositor;
  doubledCompositor.SetTwiceTheScale();
  const std::vector<Session> sessions = {
      zav::bench::X11Session(server, singleRows),
      zav::bench::X11Session(server, doubledRows, 2),
      zav::bench::WaylandSessionOf(compositor, singleRows),
      zav::bench::WaylandSessionOf(doubledCompositor, doubledRows),
  };
  std::vector<std::vector<std::string>> programs = {{zav::e2e::ProgramUnderTest()}};
  std::optional<zav::bench::BareQtPictures> bare;
  if (argc > 2 && std::string_view(argv[2]) == "bare") {
    bare.emplace(single, doubled);
    programs.push_back(bare->Command());
  } else if (argc > 2) {
    programs.push_back({argv[2]});
  }
  return Probe(sessions, programs, runs) ? 0 : 1;
}
