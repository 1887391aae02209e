// The operator's keys and pointer on the real program, through real X input.

#include <gtest/gtest.h>

#include "e2e_environment.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

int Ahead(int frame, int steps) { return ((frame + steps) % 18 + 18) % 18; }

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

  // The next `count` frames that come on screen after `from`.
  std::vector<int> Next(int from, int count) {
    std::vector<int> seen;
    int last = from;
    for (int i = 0; i < count; ++i) {
      last = probe.WaitForChange(last);
      seen.push_back(last);
    }
    return seen;
  }

  ZavWindowProbe probe{Server()};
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

TEST_F(Controls, MinusReversesWithATwoFrameJump) {
  const int held = Hold();
  probe.Type("minus");
  EXPECT_EQ(Next(held, 3), (std::vector<int>{Ahead(held, -2), Ahead(held, -3), Ahead(held, -4)}));
}

TEST_F(Controls, PlusAndCommaRunForwardWithATwoFrameJump) {
  for (const char* key : {"plus", "comma"}) {
    const int held = Hold();
    probe.Type(key);
    EXPECT_EQ(Next(held, 3), (std::vector<int>{Ahead(held, 2), Ahead(held, 3), Ahead(held, 4)}))
        << key;
  }
}

// The key is read at the end of the pause of the frame on display when it
// is typed: a run started by key stops on that frame, where the start-up run
// would step once more. A try in which the frame changed while typing cannot
// tell which pause read the key, so it is made again.
TEST_F(Controls, StepKeyStopsARunStartedByKeyWhereItStands) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int held = Hold();
    probe.Type("plus");
    Next(held, 2);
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

TEST_F(Controls, PointerMoveMakesTheRunMuchFaster) {
  probe.MoveTo(30, 30);
  int changes = 0;
  int last = probe.FrameShown();
  WaitUntil([&] {
    const int now = probe.FrameShown();
    changes += now >= 0 && now != last ? 1 : 0;
    last = now;
    return false;
  }, 1000ms);
  // At the start speed a second shows ten frames; the pointer near the
  // corner shows a different frame at nearly every look, even in the slow
  // sanitizer build on a busy machine.
  EXPECT_GE(changes, 25);
}

TEST_F(Controls, HandModeTurnsTheCrankAndASecondClickResumes) {
  probe.MoveTo(500, 100);
  probe.Xdo({"click", "1"});
  probe.MoveTo(500, 110);  // the first move holds the run where it stands
  const int held = probe.WaitForHold();
  ASSERT_GE(held, 0);
  probe.MoveTo(500, 130);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, 1)) << "down steps forward";
  probe.MoveTo(520, 130);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, 2)) << "sideways steps forward";
  probe.MoveTo(520, 90);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, 1)) << "up steps back";
  probe.Xdo({"click", "1"});
  // The run resumes at the short hand-mode pause: far faster than the eye.
  EXPECT_EQ(Next(Ahead(held, 1), 5).size(), 5U) << "the saved run did not resume";
  EXPECT_NE(probe.WaitForChange(probe.FrameShown(), 1s), -1);
}

// The picture area runs on below the window, out of sight: a press on the
// picture and a release down there, outside the window, is no click.
TEST_F(Controls, AReleaseBelowTheWindowIsNoClick) {
  for (const int below : {100, 395}) {
    probe.MoveTo(500, 300);
    probe.Xdo({"mousedown", "1"});
    probe.MoveTo(500, 373 + below);
    probe.Xdo({"mouseup", "1"});
    probe.MoveTo(500, 200);
    // Out of hand mode the run goes on with the pointer still; in it, the
    // frame would stay.
    int last = probe.FrameShown();
    for (int change = 0; change < 3; ++change) {
      last = probe.WaitForChange(last, 2s);
      ASSERT_NE(last, -1) << below << " px below: the run stopped, hand mode is on";
    }
  }
}

TEST_F(Controls, DoubleClickEndsTheProgram) {
  probe.MoveTo(500, 200);
  probe.Xdo({"click", "--repeat", "2", "--delay", "50", "1"});
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_EQ(probe.Xdo({"search", "--onlyvisible", "--name", "^Tarvesk-ZAV"}), "");
}

}  // namespace
}  // namespace zav::e2e
