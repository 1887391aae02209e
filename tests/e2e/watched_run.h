#pragma once

#include <chrono>
#include <vector>

#include "tests/support/window_probe.h"

namespace zav::e2e {

using Clock = std::chrono::steady_clock;

// The frame `steps` frames on from `frame`, either way round the cycle.
int Ahead(int frame, int steps);

// A frame that came on screen while a run was watched, and the time in
// which it came: from the start of the last look that still found the
// frame before it (a frame earlier where grabs may trail by one) to the
// end of the look that found it. Looks that take longer than a frame can
// miss frames; this says how many they can miss.
struct SeenFrame {
  int frame;
  std::chrono::milliseconds within;
};

// How many frames a run at the start speed can move on in `span`, at most:
// the run tests take up to fifteen frames a second.
int MostFramesIn(std::chrono::milliseconds span);

// The frames seen while looking for `span`, each change recorded once.
std::vector<SeenFrame> WatchRun(const WindowProbe& probe, std::chrono::milliseconds span);

// The frames that come after `from`, which the last look before `since`
// found, until `count` have come or five seconds pass.
std::vector<SeenFrame> WatchFrom(const WindowProbe& probe, int from, Clock::time_point since,
                                 int count);

// Between each two frames seen the run moved `by` frames (back if
// negative), `first` the first time; where looks were slow, it may have
// moved on as far as it can have come meanwhile.
void ExpectSteps(const std::vector<SeenFrame>& seen, int first, int by);

// How many frames the run moved on from the first frame seen to the last.
int FramesOn(const std::vector<SeenFrame>& seen);

}  // namespace zav::e2e
