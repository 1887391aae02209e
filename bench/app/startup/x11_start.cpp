#include "bench/app/startup/x11_start.h"

#include <cstdio>
#include <thread>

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

}  // namespace

std::optional<Clock::time_point> PictureShown(const XScreenWatch& screen, xcb_window_t client,
                                              const Viewer& viewer, Clock::time_point start) {
  while (Clock::now() - start < 20s) {
    if (const std::optional<QPoint> origin = screen.Origin(client)) {
      const std::vector<std::uint8_t> row =
          screen.Grab({*origin + viewer.rowInWindow, QSize(frames::PictureWidth, 1)});
      if (row.size() >= frames::PictureStride && viewer.showsPicture(row.data())) {
        return Clock::now();
      }
    }
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

std::optional<X11Start> StartOnX11(XScreenWatch& screen, const Viewer& viewer,
                                   const std::vector<std::string>& environment) {
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess program(viewer.command, environment);
  const std::optional<XScreenWatch::Map> map = screen.FirstMapSince(start, 20s);
  const std::optional<Clock::time_point> shown =
      map ? PictureShown(screen, screen.ClientOf(map->window), viewer, start) : std::nullopt;
  if (!shown) {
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
