#pragma once

namespace zav::bench {

// Where the program's start on Wayland goes, at scale 1 and at twice the
// scale: the steps of the window's first show that the program's own
// protocol log marks (WAYLAND_DEBUG=client; see wayland_debug_log.h), and
// the first frame on screen by the screen watch. The program starts in two
// private headless sways, with outputs of scale 1 and 2, one start in each
// per round after a round that is not counted; one table of milliseconds
// since exec, medians of `starts` starts, with the difference of the two
// scales. The log itself slows the start a little. False if a start
// showed no frame.
bool BreakDownWaylandStart(int starts);

}  // namespace zav::bench
