// The run and the ways the program ends, the same on every window system.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "e2e_environment.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

class Run : public testing::Test {
 protected:
  std::unique_ptr<WindowProbe> probeOwner = NewProbe();
  WindowProbe& probe = *probeOwner;
};

// At least a start pause lies between two frames however busy the machine,
// which can only make the run slower: the run may come no further than
// MostFramesIn the time watched. How long the pause at the start count
// lasts is a figure of the pause benchmark (bench/engine/pause_bench.cpp),
// not of a test.
TEST_F(Run, RunsForwardFrameByFrameNoFasterThanTheStartCount) {
  probe.Start();  // waits until the loop shows a frame pixel for pixel
  constexpr int FramesWatched = 6;
  const Clock::time_point start = Clock::now();
  const std::vector<SeenFrame> seen = WatchFrom(probe, probe.FrameShown(), start, FramesWatched);
  const auto watched = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  ASSERT_EQ(seen.size(), std::size_t{FramesWatched + 1}) << "the run did not go on";
  ExpectSteps(seen, 1, 1);
  EXPECT_LE(FramesOn(seen), MostFramesIn(watched)) << "in " << watched.count() << " ms";
}

TEST_F(Run, EscapeEndsTheProgramAndTheWindowGoes) {
  probe.Start();
  probe.Type("Escape");
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
}

TEST_F(Run, DoubleClickEndsTheProgram) {
  probe.Start();
  probe.MoveTo(500, 200);
  probe.DoubleClick();
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
}

}  // namespace
}  // namespace zav::e2e
