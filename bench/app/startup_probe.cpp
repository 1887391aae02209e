// How soon the program shows its first picture, and how much memory it
// takes, beside Qt's own floor, in one interleaved run: on X11 (a private
// Xvfb, twice the scale through Qt's scale factor) and on Wayland (two
// private headless sways, outputs of scale 1 and 2, the program a native
// client), each at scale 1 and 2. Beside the program it starts, in the
// same sessions:
//
// - the bare Qt window (bench/app/bare_window), which shows the first
//   frame where the program does and does nothing else: the least any Qt
//   Widgets program takes;
// - on X11 at scale 1, feh showing the first frame's file and gifview
//   animating the eighteen as a GIF, where they are installed
//   (bench/app/install-peers.sh): plain X11 viewers;
// - given its path, another build of the program, such as a copy of an
//   earlier one: a change weighed against the load of a shared machine;
// - with `openbox`, the X11 programs once more on an Xvfb under openbox.
//
//   startup_probe [rounds] [other program] [openbox]
//
// Each round starts each program once in each session, after one round
// that is not counted, so that whatever else loads the machine weighs on
// all alike. A figure is the time from the start of the process to its
// first picture in its own window (startup/first_picture_watch.h) and its
// peak resident memory once it has run a while longer.

#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/app/startup/probe_report.h"
#include "bench/app/startup/probe_sessions.h"
#include "bench/app/startup/viewers.h"
#include "frames/frame_holders.h"
#include "frames/picture_format.h"
#include "tests/support/program_under_test.h"

namespace {

using namespace zav::bench;

struct Options {
  int rounds = 10;
  std::optional<std::string> other;
  bool openbox = false;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "openbox") {
      options.openbox = true;
    } else if (!argument.empty() && argument.find_first_not_of("0123456789") == argument.npos) {
      options.rounds = std::max(1, std::atoi(argv[k]));
    } else if (!options.other && access(argv[k], X_OK) == 0) {
      options.other = argv[k];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Starts each program in each session once a round, after a round that is
// not counted; nothing if a start showed no picture.
std::optional<FigureTable> Rounds(const std::vector<Session>& sessions,
                                  const std::vector<Viewer>& viewers, int rounds) {
  FigureTable figures(sessions.size(), std::vector<Samples>(viewers.size()));
  for (int round = 0; round <= rounds; ++round) {
    for (std::size_t s = 0; s < sessions.size(); ++s) {
      for (std::size_t v = 0; v < viewers.size(); ++v) {
        if (!sessions[s].Runs(viewers[v])) {
          continue;
        }
        const std::optional<StartFigures> start = StartInSession(sessions[s], viewers[v]);
        if (!start) {
          return std::nullopt;
        }
        if (round > 0) {
          figures[s][v].ms.push_back(start->ms);
          figures[s][v].peakMb.push_back(start->peakMb);
        }
      }
    }
  }
  return figures;
}

void AddPeer(std::vector<Viewer>& viewers, const char* name, std::optional<Viewer> peer) {
  if (peer) {
    viewers.push_back(std::move(*peer));
  } else {
    std::printf("%s is not installed (bench/app/install-peers.sh installs it): left out.\n", name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [rounds] [other program] [openbox]\n", argv[0]);
    return 2;
  }
  // Only for the GIF reader's plugin: the programs draw, not the probe.
  const QCoreApplication application(argc, argv);
  const zav::frames::FrameHolders single = zav::frames::FrameHolders::Builtin();
  const zav::frames::FrameHolders doubled =
      zav::frames::FrameHolders::Builtin(zav::frames::DoubleDensity);
  const ViewerFiles files;
  std::vector<Viewer> viewers = {
      ProgramViewer(ProgramName, zav::e2e::ProgramUnderTest(), single, doubled),
      BareQtViewer(files, single, doubled)};
  if (options->other) {
    viewers.push_back(ProgramViewer(OtherName, *options->other, single, doubled));
  }
  AddPeer(viewers, "feh", FehViewer(files, single));
  AddPeer(viewers, "gifview", GifviewViewer(files));

  // Room for the window at twice the scale.
  const zav::e2e::XServer server({2560, 2048});
  std::optional<zav::e2e::XServer> managed;
  zav::e2e::WaylandSession compositor;
  zav::e2e::WaylandSession doubledCompositor;
  doubledCompositor.SetTwiceTheScale();
  std::vector<Session> sessions = {X11Session("X11", server, 1)};
  if (options->openbox) {
    managed.emplace();
    managed->StartWindowManager();
    sessions.push_back(X11Session("X11+openbox", *managed, 1));
  }
  sessions.push_back(X11Session("X11@2", server, 2));
  sessions.push_back(WaylandSessionOf(compositor));
  sessions.push_back(WaylandSessionOf(doubledCompositor));

  const std::optional<FigureTable> figures = Rounds(sessions, viewers, options->rounds);
  if (!figures) {
    return 1;
  }
  PrintReport(sessions, viewers, *figures, options->rounds);
  return 0;
}
