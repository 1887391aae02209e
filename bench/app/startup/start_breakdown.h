#pragma once

namespace zav::bench {

// Where the program's start on X11 goes, seen from outside only: the
// program runs under `strace -f` on a private Xvfb without a window
// manager, and its system calls, its X11 requests and events (decoded
// from strace's dumps of its socket traffic) and its D-Bus calls mark the
// steps; the probe's own look at the screen marks the first picture. One
// table of milliseconds since exec, medians of `starts` starts after a
// warm-up, for three session buses: a private one, an address where no
// bus listens, and none set. Beside it, the untraced time to the first
// picture for each, and what the program left running after it ended.
// False if a start showed no picture.
bool BreakDownStart(int starts);

}  // namespace zav::bench
