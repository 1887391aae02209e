// The handlers and the loop together: what the operator sees after each
// input, frame by frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/motion_script.h"

namespace zav::controls {
namespace {

struct SequenceCase {
  const char* name;
  int frame;                        // on display when the first pause begins
  std::vector<std::string> pauses;  // events of each pause, in order
  int passes;
  const char* shown;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

const SequenceCase SequenceCases[] = {
    // Start-up run and run keys.
    {"start_up_run_goes_forward_and_wraps", 16, {}, 4, "17 0 1 2"},
    {"reverse_key_jumps_two_back_then_runs_back", 5, {"key:-"}, 5, "3 2 1 0 17"},
    {"reverse_key_while_holding_on_1_wraps", 1, {"key:/", "key:-"}, 4, "0 16 15 14"},
    {"forward_key_jumps_two_ahead", 5, {"key:+"}, 3, "7 8 9"},
    {"comma_acts_as_plus", 5, {"key:,"}, 3, "7 8 9"},
    {"plus_again_during_plus_run_jumps_and_goes_on", 14, {"key:+", "", "key:+"}, 5, "16 17 1 2 3"},
    {"minus_reverses_a_plus_run", 5, {"key:+", "key:-"}, 4, "7 5 4 3"},
    // Step keys from the start-up run: one frame, then hold.
    {"step_back_from_start_up_run", 6, {"key:/"}, 3, "5 5 5"},
    {"step_forward_from_start_up_run", 6, {"key:*"}, 3, "7 7 7"},
    {"space_steps_forward", 6, {"key:space"}, 2, "7 7"},
    {"dot_steps_forward", 6, {"key:."}, 2, "7 7"},
    // Step keys stop a run started by key where it stands.
    {"step_stops_reverse_run", 11, {"key:-", "key:.", "key:*"}, 4, "9 9 10 10"},
    {"slash_stops_reverse_run", 11, {"key:-", "key:/"}, 3, "9 9 9"},
    {"step_stops_forward_run", 3, {"key:+", "key:space"}, 3, "5 5 5"},
    // Single steps while holding, with the wraps.
    {"step_back_from_0_wraps_then_forward_returns", 1, {"key:/", "key:/", "key:*"}, 3, "0 17 0"},
    // One command per pass: the last of a pause wins.
    {"minus_then_slash_in_one_pause", 6, {"key:- key:/"}, 3, "5 5 5"},
    {"slash_then_minus_in_one_pause", 6, {"key:/ key:-"}, 3, "4 3 2"},
    // Other characters change nothing.
    {"letters_digits_enter_backspace_ignored", 3, {"key:a key:7 key:13 key:8 key:Z"}, 3, "4 5 6"},
    // Escape ends the program from any motion, no pass after it.
    {"escape_while_running", 3, {"", "key:27"}, 5, "4 END"},
    {"escape_while_holding", 3, {"key:/", "", "key:27 key:-"}, 5, "2 2 END"},
    {"escape_in_hand_mode", 3, {"click move:1,1 key:27"}, 5, "END"},
    // Pointer speed leaves the motion as it is.
    {"pointer_move_keeps_the_motion", 3, {"key:-", "move:10,5"}, 3, "1 0 17"},
    // Hand mode: moves step, a second click resumes the saved motion.
    {"hand_mode_steps_down_forward_up_back",
     5,
     {"click", "move:1,2", "move:1,3", "move:1,3", "move:1,1", "", "click"},
     8,
     "6 7 8 9 8 8 9 10"},
    {"hand_mode_entered_during_reverse_run_stops_it",
     9,
     {"key:-", "click", "move:1,2", "move:1,3", "click", ""},
     6,
     "7 6 6 7 6 5"},
    {"hand_mode_entered_while_holding_resumes_hold",
     4,
     {"key:/", "click move:1,1", "click"},
     4,
     "3 4 4 4"},
    {"click_without_move_changes_nothing", 2, {"click", "", "click"}, 4, "3 4 5 6"},
    {"two_clicks_in_one_pause", 2, {"key:-", "click click", "move:1,1"}, 3, "0 17 16"},
    {"run_key_in_hand_mode_is_stopped_by_next_move",
     2,
     {"click move:1,1", "key:+", "", "move:1,2"},
     5,
     "3 5 6 6 6"},
    {"run_key_in_hand_mode_is_undone_by_leaving",
     2,
     {"key:/", "click key:-", "", "click"},
     5,
     "1 17 16 16 16"},
    {"first_hand_move_since_start_steps_forward", 2, {"click move:3,0"}, 2, "3 3"},
    {"sideways_move_steps_forward", 2, {"click move:1,4", "move:5,4"}, 3, "3 4 4"},
    {"last_move_of_a_pause_sets_direction", 8, {"click move:1,4 move:1,6 move:1,2"}, 2, "7 7"},
    // A double-click ends the program in either state.
    {"double_click_while_running", 3, {"dblclick"}, 2, "END"},
    {"double_click_after_its_first_click", 3, {"", "click dblclick"}, 3, "4 END"},
};

class MotionSequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(MotionSequenceTest, ShowsTheFramesExpected) {
  const SequenceCase& c = GetParam();
  MotionScript script(c.frame);
  EXPECT_EQ(script.Play(c.pauses, c.passes), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Operator, MotionSequenceTest, testing::ValuesIn(SequenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
  const char* name;
  std::vector<std::string> pauses;
  const char* counted;  // counting passes of each pause, the first one's too
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

// What the handlers write to the pause count is what the next pauses count.
const PauseCase PauseCases[] = {
    {"start_speed", {}, "1000001 1000001 1000001"},
    {"pointer_speed_from_the_next_pause_on", {"move:10,5"}, "1000001 1501 1501"},
    {"pointer_on_the_left_edge_counts_once", {"move:0,7"}, "1000001 1 1"},
    {"pointer_left_of_the_origin_counts_nothing", {"move:-0.5,4"}, "1000001 0 0"},
    {"hand_mode_pause", {"click move:1,1"}, "1000001 10001 10001"},
};

class PauseLengthTest : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseLengthTest, CountsThePassesTheHandlersSet) {
  const PauseCase& c = GetParam();
  MotionScript script(3);
  script.Play(c.pauses, 2);
  std::string counted;
  for (const std::int64_t passes : script.counted) {
    if (!counted.empty()) {
      counted += ' ';
    }
    counted += std::to_string(passes);
  }
  EXPECT_EQ(counted, c.counted);
}

INSTANTIATE_TEST_SUITE_P(Operator, PauseLengthTest, testing::ValuesIn(PauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoadingCase {
  const char* name;
  const char* loadingEvents;
  std::vector<std::string> pauses;
  int passes;
  const char* shown;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LoadingCase& c, std::ostream* os) { *os << c.name; }

const LoadingCase LoadingCases[] = {
    {"key_during_loading_is_lost", "key:-", {}, 3, "1 2 3"},
    {"escape_during_loading_ends_the_program", "key:27", {}, 3, "END"},
    {"double_click_during_loading_ends_the_program", "dblclick", {}, 3, "END"},
    {"click_during_loading_leaves_hand_mode_on", "click", {"move:1,1"}, 3, "1 1 1"},
    {"leaving_hand_mode_entered_during_loading_holds", "click", {"", "click"}, 3, "1 1 1"},
};

class LoadingTest : public testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingTest, StartValuesFollowTheLoading) {
  const LoadingCase& c = GetParam();
  MotionScript script(0);
  script.Loading(c.loadingEvents);
  EXPECT_EQ(script.Play(c.pauses, c.passes), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Loading, LoadingTest, testing::ValuesIn(LoadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::controls
