#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zav::bench {

// One line of a Wayland client's protocol log, as libwayland writes it to
// stderr under WAYLAND_DEBUG=client: a request the client sends ("->") or
// an event it receives, with the wall-clock time libwayland stamped it
// with.
struct WaylandMessage {
  double ms = 0;  // since the start the log is read against
  bool request = false;
  std::string object;     // "wl_surface@9"
  std::string name;       // "commit"
  std::string arguments;  // "wl_buffer@25, 0, 0"
};

// The message on `line`; nothing for any other line (the program's own
// output). libwayland stamps a line with the wall clock's microseconds
// modulo 2^32, printed as milliseconds: it is read as the time nearest to
// `startMicroseconds` (microseconds since the epoch) that gives that stamp.
std::optional<WaylandMessage> ReadWaylandMessage(std::string_view line,
                                                 std::int64_t startMicroseconds);

// The steps of a window's first show that its client's log marks, in the
// order they come: the window's surface made, the compositor's first
// configure of it, the buffer of the first commit that carries one made,
// that commit (the first frame sent), the compositor's next configure (its
// answer to the first frame: sway sends the window's size and activation
// then, and shows the window only once a commit has acknowledged it), a
// new buffer made for the commit that follows (none where one is reused)
// and that commit.
enum class WaylandStep {
  SurfaceMade,
  FirstConfigure,
  FirstBufferMade,
  FirstCommit,
  NextConfigure,
  NextBufferMade,
  NextCommit,
};

// Each step the log shows, in milliseconds since `startMicroseconds`; the
// window is the first surface given an xdg_surface.
std::map<WaylandStep, double> ReadWaylandSteps(std::istream& log, std::int64_t startMicroseconds);

}  // namespace zav::bench
