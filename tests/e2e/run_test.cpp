// The run and the ways the program ends, the same on every window system.

#include <gtest/gtest.h>

#include "session_probe.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

class Run : public testing::Test {
 protected:
  std::unique_ptr<WindowProbe> probeOwner = NewProbe();
  WindowProbe& probe = *probeOwner;
};

TEST_F(Run, RunsForwardFrameByFrameAtAboutTenASecond) {
  probe.Start();  // waits until the loop shows a frame pixel for pixel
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
