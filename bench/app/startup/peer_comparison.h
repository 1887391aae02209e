#pragma once

namespace zav::bench {

// Starts the program, feh, gifview and a bare Qt window (the least a Qt
// Widgets program does to show a picture) side by side on a private Xvfb
// (1280x1024, no window manager; with `openbox` once more under openbox),
// and the program alone on a private headless sway, and prints for each
// the time from exec to its window mapped and to its picture on screen,
// and its peak resident memory: medians, ranges, and each median over
// feh's in the same session. Round-robin: one warm-up round, discarded,
// then `rounds` rounds of one start of each in turn. False if a start
// showed no picture.
bool ComparePeers(int rounds, bool openbox);

}  // namespace zav::bench
