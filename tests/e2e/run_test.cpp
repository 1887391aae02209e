// The run and the ways the program ends, the same on every window system.

#include <gtest/gtest.h>

#include "session_probe.h"
#include "tests/support/wait_until.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

class Run : public testing::Test {
 protected:
  std::unique_ptr<WindowProbe> probeOwner = NewProbe();
  WindowProbe& probe = *probeOwner;
};

TEST_F(Run, StartsAtTheFirstFrameAndRunsForwardFrameByFrameAtAboutTenASecond) {
  probe.Start({}, false);
  int first = -1;
  Clock::time_point lastEmptyLook = Clock::now();
  ASSERT_TRUE(WaitUntil([&] {
    const Clock::time_point look = Clock::now();
    first = probe.FrameShown();
    lastEmptyLook = first < 0 ? look : lastEmptyLook;
    return first >= 0;
  }, 10s)) << "no frame on screen";
  // The first frame stays for a whole pause at the start speed: a look
  // faster than a frame finds it.
  const auto firstLook = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastEmptyLook);
  EXPECT_LT(first, MostFramesIn(firstLook)) << "first look took " << firstLook.count() << " ms";
  const std::vector<SeenFrame> seen = WatchRun(probe, 2000ms);
  ExpectSteps(seen, 1, 1);
  // The start count of 1,000,000 passes of 100 ns gives ten frames a second;
  // the bounds only tell a right rate from a wrong order of magnitude.
  EXPECT_GE(FramesOn(seen), 11);
  EXPECT_LE(FramesOn(seen), 29);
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
