#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/viewers.h"
#include "bench/app/startup/x_screen_watch.h"

namespace zav::bench {

// When the viewer's picture first shows in its window `client`, read from
// the screen every millisecond; nothing if not within 20 s of `start`.
std::optional<XScreenWatch::Clock::time_point> PictureShown(const XScreenWatch& screen,
                                                            xcb_window_t client,
                                                            const Viewer& viewer,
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
