#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/viewers.h"
#include "bench/app/startup/x_screen_watch.h"

namespace zav::bench {

// A start seen on the screen: when the viewer's window mapped, and when its
// picture first showed, in its window or in a picture of its own that it
// put on the screen before the window, overriding redirection (with the
// picture's top-left corner at the picture window's). Either is missing if
// not within 20 s of the start.
struct SeenStart {
  std::optional<XScreenWatch::Map> map;
  std::optional<XScreenWatch::Clock::time_point> shown;
};

// Watches the start of `viewer` from `start`, reading the screen every
// millisecond.
SeenStart WatchStart(XScreenWatch& screen, const Viewer& viewer,
                     XScreenWatch::Clock::time_point start);

// One start of a viewer on X11: milliseconds from exec to its window
// mapped and to its picture on screen, and its peak resident memory after
// SettleTime.
struct X11Start {
  double mappedMs = 0;
  double pictureMs = 0;
  double peakMb = 0;
};

// Starts the viewer with `environment`, measures, ends it and waits until
// its window is gone; nothing, and why on stderr, if no picture showed.
std::optional<X11Start> StartOnX11(XScreenWatch& screen, const Viewer& viewer,
                                   const std::vector<std::string>& environment);

}  // namespace zav::bench
