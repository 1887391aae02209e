// Which passes a screen reader hears of, with the real handlers and the
// real pass between them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/accessibility/motion_watch.h"
#include "controls/key_press.h"
#include "controls/pointer.h"
#include "engine/loop_pass.h"

namespace zav::app {
namespace {

class NoEnd : public controls::WindowEnd {
 public:
  void Cls() override {}
  [[noreturn]] void EndProgram() override { std::abort(); }
};

// Handles the events of one pause: "+", "-", "/" or "." typed, "click", or
// "y:Y" a pointer move to height Y (a hand step in hand mode).
void Handle(engine::MotionState& state, const std::string& events) {
  NoEnd window;
  std::istringstream tokens(events);
  std::string token;
  while (tokens >> token) {
    if (token == "click") {
      controls::Picture1_Click(state);
    } else if (token.starts_with("y:")) {
      controls::Picture1_MouseMove(state, 0, 0, 1.0F, std::stof(token.substr(2)));
    } else {
      controls::Picture1_KeyPress(state, window, static_cast<std::int16_t>(token.at(0)));
    }
  }
}

struct WatchCase {
  const char* name;
  std::vector<std::string> pauses;  // events of each pause, one pass after each
  const char* news;                 // per pass: 1 when it is news
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

const WatchCase WatchCases[] = {
    {"frames_of_the_start_up_run_are_not", {"", "", ""}, "0 0 0"},
    {"stopping_a_run_is_then_holding_is_not", {".", "", ""}, "1 0 0"},
    {"each_step_while_holding_is", {".", ".", "/", "/", ""}, "1 1 1 1 0"},
    {"run_key_from_a_hold_is_then_its_frames_are_not", {"/", "-", "", ""}, "1 1 0 0"},
    {"reversing_a_run_is", {"-", "", "+"}, "1 0 1"},
    {"run_key_in_the_same_direction_is_not", {"+", "", "+"}, "0 0 0"},
    {"entering_and_leaving_hand_mode_are", {"click", "", "click"}, "1 0 1"},
    {"hand_steps_are_not", {"click", "y:2", "y:3", "y:1", ""}, "1 0 0 0 0"},
    {"leaving_hand_mode_back_to_a_hold_is", {"/", "click", "y:2", "click", ""}, "1 1 0 1 0"},
    {"two_clicks_in_one_pause_are_not", {"click click", ""}, "0 0"},
};

class MotionWatchTest : public testing::TestWithParam<WatchCase> {};

TEST_P(MotionWatchTest, PicksModeChangesAndStepsWhileHolding) {
  const WatchCase& c = GetParam();
  engine::MotionState state;
  state.FramePos = 5;
  engine::SetStartValues(state);
  MotionWatch watch;
  ASSERT_TRUE(watch.IsNews(state));  // the first pass watched
  std::string news;
  for (const std::string& events : c.pauses) {
    Handle(state, events);
    engine::MoveFrame(state);
    if (!news.empty()) {
      news += ' ';
    }
    news += watch.IsNews(state) ? '1' : '0';
  }
  EXPECT_EQ(news, c.news);
}

INSTANTIATE_TEST_SUITE_P(Passes, MotionWatchTest, testing::ValuesIn(WatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
