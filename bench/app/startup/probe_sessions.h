#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/first_picture_watch.h"
#include "bench/app/startup/viewers.h"
#include "tests/support/wayland_session.h"
#include "tests/support/x_server.h"

namespace zav::bench {

// One window system at one scale as the probe sees it: what a program
// needs to reach it, and the watch to make before each start.
struct Session {
  std::string name;
  std::vector<std::string> environment;
  bool peers = false;  // feh and gifview start here too
  std::function<std::unique_ptr<FirstPictureWatch>(const Viewer&)> watch;

  bool Runs(const Viewer& viewer) const { return peers || !viewer.peer; }
};

// The X server at Qt's scale factor `scale`; the peers start there at a
// scale of 1.
Session X11Session(const std::string& name, const e2e::XServer& server, int scale);

// The compositor places the window: one start of the program, read
// through its tree, tells where, and every start of a window of that size
// opens there again.
Session WaylandSessionOf(e2e::WaylandSession& compositor);

// One start: the time to its first picture and the peak resident memory
// once it has run SettleTime longer.
struct StartFigures {
  double ms = 0;
  double peakMb = 0;
};

// Starts `viewer` in `session`, measures it and ends it; nothing, and why
// on stderr, if it showed no picture.
std::optional<StartFigures> StartInSession(const Session& session, const Viewer& viewer);

}  // namespace zav::bench
