#include <gtest/gtest.h>

#include <string>

#include "engine/command.h"
#include "engine/loop_pass.h"
#include "engine/pause.h"

namespace zav::engine {
namespace {

struct PassCase {
  const char* name;
  int frame, command, reverseRun, forwardRun;
  int expectedFrame, expectedCommand, expectedReverseRun, expectedForwardRun;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

// Every row of the movement table, with the wraps at 0 and 17.
const PassCase PassCases[] = {
    {"run_forward", 5, CmdRun, 0, 0, 6, CmdRun, 0, 0},
    {"run_forward_wraps_17_to_0", 17, CmdRun, 0, 0, 0, CmdRun, 0, 0},
    {"run_forward_by_key", 5, CmdRun, 0, 1, 6, CmdRun, 0, 1},
    {"run_reverse", 5, CmdRun, 1, 0, 4, CmdRun, 1, 0},
    {"run_reverse_wraps_0_to_17", 0, CmdRun, 1, 0, 17, CmdRun, 1, 0},
    {"hold", 5, CmdHold, 0, 0, 5, CmdHold, 0, 0},
    {"run_reverse_key_from_start_run", 5, CmdRunReverse, 0, 0, 3, CmdRun, 1, 0},
    {"run_reverse_key_from_forward_run", 5, CmdRunReverse, 0, 1, 3, CmdRun, 1, 0},
    {"run_reverse_key_from_reverse_run", 5, CmdRunReverse, 1, 0, 3, CmdRun, 1, 0},
    {"run_reverse_key_wraps", 1, CmdRunReverse, 0, 0, 17, CmdRun, 1, 0},
    {"run_forward_key_from_start_run", 5, CmdRunForward, 0, 0, 7, CmdRun, 0, 1},
    {"run_forward_key_from_reverse_run", 5, CmdRunForward, 1, 0, 7, CmdRun, 0, 1},
    {"run_forward_key_again", 16, CmdRunForward, 0, 1, 0, CmdRun, 0, 1},
    {"step_back_while_holding", 4, CmdStepBack, 0, 0, 3, CmdHold, 0, 0},
    {"step_back_wraps", 0, CmdStepBack, 0, 0, 17, CmdHold, 0, 0},
    {"step_back_stops_reverse_run", 9, CmdStepBack, 1, 0, 9, CmdHold, 0, 0},
    {"step_back_stops_forward_run", 9, CmdStepBack, 0, 1, 9, CmdHold, 0, 0},
    {"step_forward_while_holding", 4, CmdStepForward, 0, 0, 5, CmdHold, 0, 0},
    {"step_forward_wraps", 17, CmdStepForward, 0, 0, 0, CmdHold, 0, 0},
    {"step_forward_stops_reverse_run", 0, CmdStepForward, 1, 0, 0, CmdHold, 0, 0},
    {"step_forward_stops_forward_run", 9, CmdStepForward, 0, 1, 9, CmdHold, 0, 0},
};

class MoveFrameTest : public testing::TestWithParam<PassCase> {};

TEST_P(MoveFrameTest, FollowsTheMovementTable) {
  const PassCase& c = GetParam();
  MotionState state;
  state.FramePos = c.frame;
  state.Command = c.command;
  state.ReverseRun = c.reverseRun;
  state.ForwardRun = c.forwardRun;
  MoveFrame(state);
  EXPECT_EQ(state.FramePos, c.expectedFrame);
  EXPECT_EQ(state.Command, c.expectedCommand);
  EXPECT_EQ(state.ReverseRun, c.expectedReverseRun);
  EXPECT_EQ(state.ForwardRun, c.expectedForwardRun);
}

INSTANTIATE_TEST_SUITE_P(Passes, MoveFrameTest, testing::ValuesIn(PassCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Records what the loop shows and counts the pump passes.
class RecordingDriver : public LoopDriver {
 public:
  void ShowFrame(int index) override { shown += std::to_string(index) + " "; }
  void PumpEvents() override { ++pumps; }
  std::string shown;
  int pumps = 0;
};

TEST(RunPass, MovesShowsThenPumpsOnce) {
  MotionState state;
  state.FramePos = 17;
  state.Command = CmdRun;
  state.PauseCount = -1.0F;  // no counting, so the test takes no time
  RecordingDriver driver;
  RunPass(state, driver);
  RunPass(state, driver);
  EXPECT_EQ(driver.shown, "0 1 ");
  EXPECT_EQ(driver.pumps, 2);
}

TEST(SetStartValues, SetsRunAndStartCountOnly) {
  MotionState state;
  state.FramePos = 7;
  state.Command = CmdStepBack;
  state.PauseCount = 1500.0F;
  state.HandMode = 1;
  state.LastPointerY = 3.0F;
  state.SavedCommand = CmdHold;
  MotionState expected = state;
  expected.Command = CmdRun;
  expected.PauseCount = 1000000.0F;
  SetStartValues(state);
  EXPECT_EQ(state, expected);
}

}  // namespace
}  // namespace zav::engine
