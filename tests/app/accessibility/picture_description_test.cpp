#include <gtest/gtest.h>

#include <string>

#include "app/accessibility/picture_description.h"
#include "engine/command.h"

namespace zav::app {
namespace {

struct DescriptionCase {
  const char* name;
  int frame, command, reverseRun, forwardRun, handMode;
  const char* expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

using namespace engine;

const DescriptionCase DescriptionCases[] = {
    {"start_up_run_at_frame_1", 1, CmdRun, 0, 0, 0, "Crank at 20 degrees, running forward."},
    {"reverse_run_at_frame_0", 0, CmdRun, 1, 0, 0, "Crank at 0 degrees, running backward."},
    {"holding_at_frame_9", 9, CmdHold, 0, 0, 0, "Crank at 180 degrees, holding."},
    {"holding_at_frame_17", 17, CmdHold, 0, 0, 0, "Crank at 340 degrees, holding."},
    {"hand_mode_at_frame_4", 4, CmdStepForward, 0, 0, 1, "Crank at 80 degrees, in hand mode."},
    // A step key just typed during a run: the crank holds on the frame on
    // display, whose angle is told.
    {"step_pending_during_forward_run", 6, CmdStepBack, 0, 1, 0,
     "Crank at 120 degrees, holding."},
    {"run_key_pending_while_holding", 6, CmdRunReverse, 0, 0, 0,
     "Crank at 120 degrees, running backward."},
};

class PictureDescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(PictureDescriptionTest, TellsTheAngleOnDisplayAndTheMotion) {
  const DescriptionCase& c = GetParam();
  const MotionState state{.FramePos = c.frame,
                          .Command = c.command,
                          .ReverseRun = c.reverseRun,
                          .ForwardRun = c.forwardRun,
                          .HandMode = c.handMode};
  EXPECT_EQ(PictureDescription(state), c.expected);
}

INSTANTIATE_TEST_SUITE_P(States, PictureDescriptionTest, testing::ValuesIn(DescriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
