// The operator's keys and pointer on the real program, through real input,
// the same on every window system.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e_environment.h"
#include "tests/support/wait_until.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

class Controls : public testing::Test {
 protected:
  void SetUp() override { probe.Start(); }

  // Stops the start-up run with a step key and returns the frame it holds.
  int Hold() {
    probe.Type("slash");
    const int held = probe.WaitForHold();
    EXPECT_GE(held, 0);
    return held;
  }

  // Types a run key in a hold and expects the run it starts.
  void ExpectRunByKey(const char* key, int first, int by) {
    const int held = Hold();
    const Clock::time_point typed = Clock::now();
    probe.Type(key);
    const std::vector<SeenFrame> seen = WatchFrom(probe, held, typed, 3);
    EXPECT_EQ(seen.size(), 4U) << key;
    ExpectSteps(seen, first, by);
  }

  std::unique_ptr<WindowProbe> probeOwner = NewProbe();
  WindowProbe& probe = *probeOwner;
};

TEST_F(Controls, StepKeysHoldAndSingleStep) {
  const int held = Hold();
  struct Step {
    const char* key;
    int by;
  };
  int expected = held;
  for (const Step step : {Step{"period", 1}, Step{"asterisk", 1}, Step{"space", 1},
                          Step{"slash", -1}, Step{"slash", -1}}) {
    probe.Type(step.key);
    expected = Ahead(expected, step.by);
    EXPECT_EQ(probe.WaitForHold(), expected) << step.key;
  }
}

TEST_F(Controls, MinusReversesWithATwoFrameJump) { ExpectRunByKey("minus", -2, -1); }

TEST_F(Controls, PlusAndCommaRunForwardWithATwoFrameJump) {
  for (const char* key : {"plus", "comma"}) {
    ExpectRunByKey(key, 2, 1);
  }
}

// The key is read at the end of the pause of the frame on display when it
// is typed: a run started by key stops on that frame, where the start-up run
// would step once more. A try in which the frame changed while typing cannot
// tell which pause read the key, so it is made again.
TEST_F(Controls, StepKeyStopsARunStartedByKeyWhereItStands) {
  if (!probe.TypesWithinAFrame()) {
    GTEST_SKIP() << "a key takes longer than a frame to type here";
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int held = Hold();
    probe.Type("plus");
    WatchFrom(probe, held, Clock::now(), 2);
    const int before = probe.FrameShown();
    probe.Type("period");
    if (probe.FrameShown() != before) {
      continue;
    }
    EXPECT_EQ(probe.WaitForHold(), before);
    return;
  }
  FAIL() << "the frame changed during every key press";
}

// However busy the machine, the start speed moves the frame on by no more
// than MostFramesIn the time from one look to the end of the next: the
// machine can only make the run slower. With the pointer near the corner
// of the picture the pause is a few passes, and the run moves on as fast as
// the window system shows frames, so that a look soon finds the frame
// further on than that. The test waits for such a look, with a bound.
TEST_F(Controls, PointerMoveMakesTheRunFasterThanTheStartSpeed) {
  probe.MoveTo(30, 30);
  Clock::time_point lastLook = Clock::now();
  int last = probe.FrameShown();
  std::string looks;
  const bool faster = WaitUntil(
      [&] {
        const Clock::time_point look = Clock::now();
        const int now = probe.FrameShown();
        if (now < 0) {
          return false;
        }
        const auto span =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastLook);
        looks += std::to_string(now) + " after " + std::to_string(span.count()) + " ms, ";
        const bool further = last >= 0 && Ahead(now, -last) > MostFramesIn(span);
        last = now;
        lastLook = look;
        return further;
      },
      10s);
  EXPECT_TRUE(faster) << "no look found the run further on than the start speed goes: " << looks;
}

TEST_F(Controls, HandModeTurnsTheCrankAndASecondClickResumes) {
  probe.MoveTo(500, 100);
  probe.Click();
  probe.MoveTo(500, 110);  // the first move holds the run where it stands
  const int held = probe.WaitForHold();
  ASSERT_GE(held, 0);
  probe.MoveTo(500, 130);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, 1)) << "down steps forward";
  probe.MoveTo(520, 130);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, 2)) << "sideways steps forward";
  probe.MoveTo(520, 90);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, 1)) << "up steps back";
  probe.Click();
  // The run resumes at the short hand-mode pause: far faster than the eye.
  EXPECT_EQ(WatchFrom(probe, Ahead(held, 1), Clock::now(), 5).size(), 6U)
      << "the saved run did not resume";
  EXPECT_NE(probe.WaitForChange(probe.FrameShown(), 1s), -1);
}

}  // namespace
}  // namespace zav::e2e
