#include "bench/app/startup/x11_start.h"

#include <cstdio>
#include <thread>

#include "bench/app/startup/frame_rows.h"
#include "frames/picture_format.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"

namespace zav::bench {
namespace {

using namespace std::chrono_literals;
using Clock = XScreenWatch::Clock;

double MsBetween(Clock::time_point start, Clock::time_point then) {
  return std::chrono::duration<double, std::milli>(then - start).count();
}

// Whether the viewer's picture row shows at `rowInWindow` of `window`.
bool RowShows(const XScreenWatch& screen, xcb_window_t window, QPoint rowInWindow,
              const Viewer& viewer) {
  const std::optional<QPoint> origin = screen.Origin(window);
  if (!origin) {
    return false;
  }
  const std::vector<std::uint8_t> row =
      screen.Grab({*origin + rowInWindow, QSize(frames::PictureWidth, 1)});
  return row.size() >= frames::PictureStride && viewer.showsPicture(row.data());
}

}  // namespace

SeenStart WatchStart(XScreenWatch& screen, const Viewer& viewer, Clock::time_point start) {
  SeenStart seen;
  xcb_window_t client = XCB_WINDOW_NONE;
  while (Clock::now() - start < 20s && !(seen.map && seen.shown)) {
    if (!seen.map) {
      seen.map = screen.FirstMapSince(start, 0ms);
      client = seen.map ? screen.ClientOf(seen.map->window) : client;
    }
    if (!seen.shown) {
      bool shows = client != XCB_WINDOW_NONE && RowShows(screen, client, viewer.rowInWindow, viewer);
      for (const XScreenWatch::Map& early : screen.OverrideRedirectMapsSince(start)) {
        shows = shows || RowShows(screen, early.window, {0, ProbeRow}, viewer);
      }
      seen.shown = shows ? std::optional(Clock::now()) : std::nullopt;
    }
    std::this_thread::sleep_for(1ms);
  }
  return seen;
}

std::optional<X11Start> StartOnX11(XScreenWatch& screen, const Viewer& viewer,
                                   const std::vector<std::string>& environment) {
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess program(viewer.command, environment);
  const auto [map, shown] = WatchStart(screen, viewer, start);
  if (!map || !shown) {
    std::fprintf(stderr, "%s: %s: %s\n", viewer.name.c_str(), map ? "no picture" : "no window",
                 program.Output().c_str());
    return std::nullopt;
  }
  std::this_thread::sleep_for(SettleTime);
  const double peakMb = static_cast<double>(e2e::StatusFieldKb(program.Pid(), "VmHWM")) / 1024.0;
  program.Kill();
  // The next start looks for a new window: this one goes first.
  while (screen.Exists(map->window) && Clock::now() - start < 30s) {
    std::this_thread::sleep_for(1ms);
  }
  return X11Start{MsBetween(start, map->time), MsBetween(start, *shown), peakMb};
}

}  // namespace zav::bench
