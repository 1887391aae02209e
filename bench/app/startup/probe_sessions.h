#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/first_frame_watch.h"
#include "bench/app/startup/frame_rows.h"
#include "tests/support/wayland_session.h"
#include "tests/support/x_server.h"

namespace zav::bench {

// One window system as the probe sees it: what the program needs to reach
// it, and a watch to make before each start.
struct Session {
  const char* name;
  std::vector<std::string> environment;
  std::function<std::unique_ptr<FirstFrameWatch>()> watch;
};

// The bare X server opens the client area centred on its screen. At a
// scale of 2 (Qt's scale factor) it is centred in logical pixels, and the
// row is looked at in device pixels; `frames` are then those at twice the
// density.
Session X11Session(const e2e::XServer& server, const FrameRowHashes& frames, int scale = 1);

// The compositor places the window: one start, read through its tree,
// tells where, and every start after it opens there again. The row is
// watched in the output's logical pixels at any scale; at a scale of 2
// `frames` are those at twice the density.
Session WaylandSessionOf(e2e::WaylandSession& compositor, const FrameRowHashes& frames);

// One start in a session: when it began on the wall clock (microseconds
// since the epoch), the time to its first frame, its peak resident memory
// once it has run SettleTime longer, and what it wrote by then.
struct SessionStart {
  std::int64_t wallStartMicroseconds = 0;
  double ms = 0;
  long peakKb = 0;
  std::string output;
};

// Starts `command` in `session`, with `extraEnvironment` added to the
// session's, measures it and ends it; nothing, and why on stderr, if it
// showed no frame.
std::optional<SessionStart> StartInSession(const Session& session,
                                           const std::vector<std::string>& command,
                                           const std::vector<std::string>& extraEnvironment = {});

}  // namespace zav::bench
