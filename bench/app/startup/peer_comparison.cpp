#include "bench/app/startup/peer_comparison.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/probe_sessions.h"
#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/viewers.h"
#include "bench/app/startup/x11_start.h"
#include "bench/app/startup/x_screen_watch.h"
#include "frames/picture_format.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wayland_session.h"
#include "tests/support/x_server.h"

namespace zav::bench {
namespace {

struct Figures {
  std::vector<double> mappedMs;
  std::vector<double> pictureMs;
  std::vector<double> peakMb;
};

// One warm-up round, then `rounds` rounds of each viewer in turn.
std::optional<std::map<std::string, Figures>> RoundRobin(
    XScreenWatch& screen, const std::vector<Viewer>& viewers,
    const std::vector<std::string>& environment, int rounds) {
  std::map<std::string, Figures> figures;
  for (int round = 0; round <= rounds; ++round) {
    for (const Viewer& viewer : viewers) {
      const std::optional<X11Start> start = StartOnX11(screen, viewer, environment);
      if (!start) {
        return std::nullopt;
      }
      if (round > 0) {
        Figures& f = figures[viewer.name];
        f.mappedMs.push_back(start->mappedMs);
        f.pictureMs.push_back(start->pictureMs);
        f.peakMb.push_back(start->peakMb);
      }
    }
  }
  return figures;
}

std::string Column(const std::vector<double>& values, std::optional<double> reference) {
  if (values.empty()) {
    return "-";
  }
  const Spread spread = SpreadOf(values);
  char text[64];
  std::snprintf(text, sizeof text, "%6.1f (%5.1f-%5.1f)", spread.median, spread.min, spread.max);
  std::string column = text;
  if (reference && *reference > 0) {
    std::snprintf(text, sizeof text, " %5.2fx", spread.median / *reference);
    column += text;
  } else {
    column += "       ";
  }
  return column;
}

void PrintHeader(int rounds) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  std::printf("Start-up side by side: %d rounds after one warm-up round, each starting "
              "zav, feh, gifview and a bare Qt window in turn.\n",
              rounds);
  std::printf("Each figure: median (min-max), then the median over feh's in the same session.\n");
  std::printf("D-Bus session bus for all: %s; load average at the end: %.2f\n\n",
              bus != nullptr ? bus : "none set", LoadAverage());
  std::printf("%-12s %-10s %-30s %-30s %-30s\n", "session", "program", "exec to window mapped, ms",
              "exec to picture on screen, ms", "peak resident memory, MB");
}

void PrintSession(const char* session, const std::vector<std::string>& order,
                  std::map<std::string, Figures>& figures) {
  const auto feh = figures.find("feh");
  const auto median = [&](std::vector<double> Figures::*which) -> std::optional<double> {
    if (feh == figures.end()) {
      return std::nullopt;
    }
    return SpreadOf(feh->second.*which).median;
  };
  for (const std::string& name : order) {
    const Figures& f = figures[name];
    std::printf("%-12s %-10s %-30s %-30s %-30s\n", session, name.c_str(),
                Column(f.mappedMs, median(&Figures::mappedMs)).c_str(),
                Column(f.pictureMs, median(&Figures::pictureMs)).c_str(),
                Column(f.peakMb, median(&Figures::peakMb)).c_str());
  }
}

std::optional<std::map<std::string, Figures>> OnX11(const e2e::XServer& server,
                                                    const std::vector<Viewer>& viewers,
                                                    int rounds) {
  XScreenWatch screen(server.Display());
  return RoundRobin(screen, viewers, server.QtClientEnvironment(), rounds);
}

// The program alone, with the probe's own Wayland watch; the compositor
// has no XWayland for the peers. Its map is not seen from outside.
std::optional<Figures> OnWayland(const frames::FrameHolders& holders, int rounds) {
  e2e::WaylandSession compositor;
  const FrameRowHashes frames = FrameRows(holders);
  const Session session = WaylandSessionOf(compositor, frames);
  Figures figures;
  for (int round = 0; round <= rounds; ++round) {
    const std::optional<SessionStart> start = StartInSession(session, {e2e::ProgramUnderTest()});
    if (!start) {
      return std::nullopt;
    }
    if (round > 0) {
      figures.pictureMs.push_back(start->ms);
      figures.peakMb.push_back(static_cast<double>(start->peakKb) / 1024.0);
    }
  }
  return figures;
}

}  // namespace

bool ComparePeers(int rounds, bool openbox) {
  const frames::FrameHolders holders = frames::FrameHolders::Builtin();
  const PeerPictures pictures;
  const BareQtPictures barePictures(holders,
                                    frames::FrameHolders::Builtin(frames::DoubleDensity));
  const std::vector<Viewer> viewers{ProgramViewer(holders), FehViewer(pictures, holders),
                                    GifviewViewer(pictures), BareQtViewer(barePictures, holders)};
  std::vector<std::string> order;
  order.reserve(viewers.size());
  for (const Viewer& viewer : viewers) {
    order.push_back(viewer.name);
  }
  e2e::XServer server;
  auto bare = OnX11(server, viewers, rounds);
  if (!bare) {
    return false;
  }
  std::optional<std::map<std::string, Figures>> managed;
  if (openbox) {
    server.StartWindowManager();
    managed = OnX11(server, viewers, rounds);
    if (!managed) {
      return false;
    }
  }
  std::optional<Figures> wayland = OnWayland(holders, rounds);
  if (!wayland) {
    return false;
  }
  PrintHeader(rounds);
  PrintSession("X11", order, *bare);
  if (managed) {
    PrintSession("X11+openbox", order, *managed);
  }
  std::map<std::string, Figures> waylandFigures{{order.front(), *wayland}};
  PrintSession("Wayland", {order.front()}, waylandFigures);
  return true;
}

}  // namespace zav::bench
