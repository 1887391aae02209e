#include <gtest/gtest.h>

#include "controls/key_press.h"
#include "engine/command.h"
#include "tests/support/fake_window_end.h"

namespace zav::controls {
namespace {

struct KeyCase {
  const char* name;
  std::int16_t code;
  int command;  // Command afterwards, from a state whose Command is CmdRun
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase KeyCases[] = {
    {"minus_runs_reverse", '-', engine::CmdRunReverse},
    {"plus_runs_forward", '+', engine::CmdRunForward},
    {"comma_runs_forward", ',', engine::CmdRunForward},
    {"slash_steps_back", '/', engine::CmdStepBack},
    {"star_steps_forward", '*', engine::CmdStepForward},
    {"space_steps_forward", ' ', engine::CmdStepForward},
    {"dot_steps_forward", '.', engine::CmdStepForward},
    {"letter_unchanged", 'a', engine::CmdRun},
    {"digit_unchanged", '5', engine::CmdRun},
    {"enter_unchanged", 13, engine::CmdRun},
    {"backspace_unchanged", 8, engine::CmdRun},
    {"latin1_unchanged", 0xAD, engine::CmdRun},
    {"negative_code_unchanged", -45, engine::CmdRun},
};

class KeyPressTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyPressTest, SetsOnlyCommand) {
  engine::MotionState state;
  engine::SetStartValues(state);
  state.FramePos = 4;
  state.ReverseRun = 1;
  engine::MotionState expected = state;
  expected.Command = GetParam().command;
  FakeWindowEnd window;
  Picture1_KeyPress(state, window, GetParam().code);
  EXPECT_EQ(state, expected);
  EXPECT_EQ(window.calls, "");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest, testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyPress, EscapeClearsThenEndsLeavingTheStateAlone) {
  engine::MotionState state;
  state.HandMode = 1;
  const engine::MotionState before = state;
  FakeWindowEnd window;
  EXPECT_THROW(Picture1_KeyPress(state, window, KeyEscape), ProgramEnded);
  EXPECT_EQ(window.calls, "Cls End ");
  EXPECT_EQ(state, before);
}

}  // namespace
}  // namespace zav::controls
