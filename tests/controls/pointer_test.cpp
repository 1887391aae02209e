#include <gtest/gtest.h>

#include <limits>

#include "controls/pointer.h"
#include "engine/command.h"
#include "engine/run_time_error.h"
#include "tests/support/fake_window_end.h"

namespace zav::controls {
namespace {

engine::MotionState Running() {
  engine::MotionState state;
  engine::SetStartValues(state);
  return state;
}

struct SpeedCase {
  const char* name;
  float x, y, pauseCount;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

const SpeedCase SpeedCases[] = {
    {"product_times_thirty", 10.0F, 5.0F, 1500.0F},
    {"left_edge_gives_zero", 0.0F, 7.0F, 0.0F},
    {"top_edge_gives_zero", 7.0F, 0.0F, 0.0F},
    // The last visible pixel: the longest pause the window offers.
    {"bottom_right_of_window", 14.8679296875F, 14.453125F, 6446.64111328125F},
    {"left_of_origin_is_negative", -0.5F, 4.0F, -60.0F},
    {"above_origin_is_negative", 2.0F, -0.25F, -15.0F},
};

class SpeedTest : public testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, SetsOnlyThePauseCount) {
  engine::MotionState state = Running();
  state.ReverseRun = 1;
  engine::MotionState expected = state;
  expected.PauseCount = GetParam().pauseCount;
  Picture1_MouseMove(state, 1, 2, GetParam().x, GetParam().y);
  EXPECT_EQ(state, expected);
}

INSTANTIATE_TEST_SUITE_P(Speed, SpeedTest, testing::ValuesIn(SpeedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointerSpeed, OverflowRaisesAndKeepsThePause) {
  engine::MotionState state = Running();
  const float huge = std::numeric_limits<float>::max();
  try {
    Picture1_MouseMove(state, 0, 0, huge, huge);
    FAIL() << "no run-time error";
  } catch (const engine::RunTimeError& error) {
    EXPECT_EQ(error.Number(), engine::ErrOverflow);
  }
  EXPECT_EQ(state.PauseCount, 1000000.0F);
  EXPECT_THROW(Picture1_MouseMove(state, 0, 0, std::numeric_limits<float>::quiet_NaN(), 1.0F),
               engine::RunTimeError);
}

struct HandCase {
  const char* name;
  float lastY, y;
  int command;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

const HandCase HandCases[] = {
    {"down_steps_forward", 5.0F, 6.0F, engine::CmdStepForward},
    {"sideways_steps_forward", 5.0F, 5.0F, engine::CmdStepForward},
    {"up_steps_back", 5.0F, 4.0F, engine::CmdStepBack},
    {"first_move_since_start_steps_forward", 0.0F, 0.0F, engine::CmdStepForward},
};

class HandMoveTest : public testing::TestWithParam<HandCase> {};

TEST_P(HandMoveTest, StepsByVerticalMovement) {
  engine::MotionState state = Running();
  state.HandMode = 1;
  state.LastPointerY = GetParam().lastY;
  engine::MotionState expected = state;
  expected.PauseCount = 10000.0F;
  expected.Command = GetParam().command;
  expected.LastPointerY = GetParam().y;
  Picture1_MouseMove(state, 0, 0, 3.0F, GetParam().y);
  EXPECT_EQ(state, expected);
}

INSTANTIATE_TEST_SUITE_P(Hand, HandMoveTest, testing::ValuesIn(HandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Click, EntersSavingTheMotionAndLeavesPuttingItBack) {
  engine::MotionState state = Running();
  state.Command = engine::CmdRun;
  state.ReverseRun = 1;
  Picture1_Click(state);
  EXPECT_EQ(state.HandMode, 1);
  EXPECT_EQ(state.SavedCommand, engine::CmdRun);
  EXPECT_EQ(state.SavedReverseRun, 1);
  EXPECT_EQ(state.SavedForwardRun, 0);
  EXPECT_EQ(state.Command, engine::CmdRun);  // entering changes nothing else

  // What happens in hand mode is undone by leaving, except the frame and pause.
  state.Command = engine::CmdRunForward;
  state.ReverseRun = 0;
  state.ForwardRun = 1;
  state.FramePos = 11;
  state.PauseCount = HandModePauseCount;
  Picture1_Click(state);
  EXPECT_EQ(state.HandMode, 0);
  EXPECT_EQ(state.Command, engine::CmdRun);
  EXPECT_EQ(state.ReverseRun, 1);
  EXPECT_EQ(state.ForwardRun, 0);
  EXPECT_EQ(state.FramePos, 11);
  EXPECT_EQ(state.PauseCount, HandModePauseCount);
}

TEST(DblClick, ClearsThenEnds) {
  FakeWindowEnd window;
  EXPECT_THROW(Picture1_DblClick(window), ProgramEnded);
  EXPECT_EQ(window.calls, "Cls End ");
}

}  // namespace
}  // namespace zav::controls
