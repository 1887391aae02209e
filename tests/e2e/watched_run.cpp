#include "watched_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds ShortestFrame{66};

milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Looks until `enough` says so or `span` passes, recording each change.
std::vector<SeenFrame> Watch(const WindowProbe& probe, SeenFrame from, Clock::time_point since,
                             milliseconds span,
                             const std::function<bool(const std::vector<SeenFrame>&)>& enough) {
  std::vector<SeenFrame> seen{from};
  Clock::time_point lastLook = since;
  // A grab that trails by a frame found the frame before as much as a
  // frame's time earlier than the look began.
  const milliseconds trail = probe.GrabsMayTrailAFrame() ? ShortestFrame : milliseconds(0);
  WaitUntil(
      [&] {
        const Clock::time_point look = Clock::now();
        const int now = probe.FrameShown();
        if (now >= 0 && now != seen.back().frame) {
          seen.push_back({now, Since(lastLook) + trail});
        }
        lastLook = look;
        return enough(seen);
      },
      span);
  return seen;
}

}  // namespace

int Ahead(int frame, int steps) { return ((frame + steps) % 18 + 18) % 18; }

int MostFramesIn(milliseconds span) { return 1 + static_cast<int>(span / ShortestFrame); }

std::vector<SeenFrame> WatchRun(const WindowProbe& probe, milliseconds span) {
  const Clock::time_point start = Clock::now();
  return Watch(probe, {probe.FrameShown(), {}}, start, span,
               [](const std::vector<SeenFrame>& /*seen*/) { return false; });
}

std::vector<SeenFrame> WatchFrom(const WindowProbe& probe, int from, Clock::time_point since,
                                 int count) {
  return Watch(probe, {from, {}}, since, milliseconds(5000),
               [count](const auto& seen) { return seen.size() > static_cast<std::size_t>(count); });
}

void ExpectSteps(const std::vector<SeenFrame>& seen, int first, int by) {
  for (std::size_t i = 1; i < seen.size(); ++i) {
    const int step = i == 1 ? first : by;
    const int direction = step < 0 ? -1 : 1;
    const int moved = Ahead(direction * seen[i].frame, -direction * seen[i - 1].frame);
    EXPECT_GE(moved, std::abs(step)) << "step " << i;
    EXPECT_LE(moved, std::abs(step) + MostFramesIn(seen[i].within) - 1)
        << "step " << i << " from " << seen[i - 1].frame << " to " << seen[i].frame << " within "
        << seen[i].within.count() << " ms";
  }
}

int FramesOn(const std::vector<SeenFrame>& seen) {
  int on = 0;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    on += Ahead(seen[i].frame, -seen[i - 1].frame);
  }
  return on;
}

}  // namespace zav::e2e
