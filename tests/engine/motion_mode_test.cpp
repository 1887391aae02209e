#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/command.h"
#include "engine/loop_pass.h"
#include "engine/motion_mode.h"

namespace zav::engine {
namespace {

struct ModeCase {
  const char* name;
  int command, reverseRun, forwardRun, handMode;
  MotionMode expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

using enum MotionMode;

const ModeCase ModeCases[] = {
    // The three lasting motions the loop leaves after every pass.
    {"start_up_run", CmdRun, 0, 0, 0, RunningForward},
    {"forward_run_by_key", CmdRun, 0, 1, 0, RunningForward},
    {"reverse_run_by_key", CmdRun, 1, 0, 0, RunningBackward},
    {"hold", CmdHold, 0, 0, 0, Holding},
    // A command a handler wrote in this pause counts as what it starts.
    {"run_key_back_pending_during_forward_run", CmdRunReverse, 0, 1, 0, RunningBackward},
    {"run_key_forward_pending_while_holding", CmdRunForward, 0, 0, 0, RunningForward},
    {"step_pending_during_reverse_run_stops_it", CmdStepForward, 1, 0, 0, Holding},
    {"step_back_pending_during_start_up_run", CmdStepBack, 0, 0, 0, Holding},
    {"step_pending_while_holding", CmdStepForward, 0, 0, 0, Holding},
    // Hand mode wins over whatever motion it interrupted or a key started.
    {"hand_mode_over_a_run", CmdRun, 1, 0, 1, HandMode},
    {"hand_mode_over_a_pointer_step", CmdStepBack, 0, 0, 1, HandMode},
    {"hand_mode_over_a_run_key", CmdRunForward, 0, 0, 1, HandMode},
};

class MotionModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(MotionModeTest, NamesTheLastingMotion) {
  const ModeCase& c = GetParam();
  const MotionState state{.FramePos = 7,
                          .Command = c.command,
                          .ReverseRun = c.reverseRun,
                          .ForwardRun = c.forwardRun,
                          .HandMode = c.handMode};
  EXPECT_EQ(MotionModeOf(state), c.expected);
}

INSTANTIATE_TEST_SUITE_P(States, MotionModeTest, testing::ValuesIn(ModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever a handler wrote, the pass that applies it leaves the mode as it
// was read before: a screen reader is never told one motion and shown another.
TEST(MotionMode, IsTheSameBeforeAndAfterThePassThatAppliesACommand) {
  for (const int command :
       {CmdRun, CmdHold, CmdRunReverse, CmdRunForward, CmdStepBack, CmdStepForward}) {
    for (const auto& [reverseRun, forwardRun] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
      MotionState state{
          .FramePos = 7, .Command = command, .ReverseRun = reverseRun, .ForwardRun = forwardRun};
      const MotionMode before = MotionModeOf(state);
      MoveFrame(state);
      EXPECT_EQ(MotionModeOf(state), before)
          << "command " << command << ", runs " << reverseRun << forwardRun;
    }
  }
}

}  // namespace
}  // namespace zav::engine
