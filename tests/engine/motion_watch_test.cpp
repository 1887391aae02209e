// Which passes a screen reader hears of: the loop's own pass with the real
// handlers, watched where the window tells assistive technology of a pass.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion_watch.h"
#include "tests/support/motion_script.h"

namespace zav::engine {
namespace {

struct WatchCase {
  const char* name;
  std::vector<std::string> pauses;  // events of each pause, one pass after each
  const char* news;                 // per pass: 1 when it is news
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

const WatchCase WatchCases[] = {
    {"frames_of_the_start_up_run_are_not", {"", "", ""}, "0 0 0"},
    {"stopping_a_run_is_then_holding_is_not", {"key:.", "", ""}, "1 0 0"},
    {"each_step_while_holding_is", {"key:.", "key:.", "key:/", "key:/", ""}, "1 1 1 1 0"},
    {"run_key_from_a_hold_is_then_its_frames_are_not", {"key:/", "key:-", "", ""}, "1 1 0 0"},
    {"reversing_a_run_is", {"key:-", "", "key:+"}, "1 0 1"},
    {"run_key_in_the_same_direction_is_not", {"key:+", "", "key:+"}, "0 0 0"},
    {"entering_and_leaving_hand_mode_are", {"click", "", "click"}, "1 0 1"},
    {"hand_steps_are_not", {"click", "move:1,2", "move:1,3", "move:1,1", ""}, "1 0 0 0 0"},
    {"leaving_hand_mode_back_to_a_hold_is",
     {"key:/", "click", "move:1,2", "click", ""},
     "1 1 0 1 0"},
    {"two_clicks_in_one_pause_are_not", {"click click", ""}, "0 0"},
};

class MotionWatchTest : public testing::TestWithParam<WatchCase> {};

TEST_P(MotionWatchTest, PicksModeChangesAndStepsWhileHolding) {
  const WatchCase& c = GetParam();
  controls::MotionScript script(5);
  MotionWatch watch;
  std::string news;
  script.onShown = [&](const engine::MotionState& state) {
    if (!news.empty()) {
      news += ' ';
    }
    news += watch.IsNews(state) ? '1' : '0';
  };
  script.Play({}, 1);
  ASSERT_EQ(news, "1") << "the first pass watched is news: the listener has heard nothing yet";
  news.clear();
  script.Play(c.pauses, static_cast<int>(c.pauses.size()));
  EXPECT_EQ(news, c.news);
}

INSTANTIATE_TEST_SUITE_P(Passes, MotionWatchTest, testing::ValuesIn(WatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::engine
