#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "engine/pause.h"

namespace zav::engine {
namespace {

struct CountCase {
  const char* name;
  float pauseCount;
  std::int64_t passes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

const CountCase CountCases[] = {
    {"zero_makes_one_pass", 0.0F, 1},
    {"whole_count_makes_count_plus_one", 10000.0F, 10001},
    {"start_count", 1000000.0F, 1000001},
    {"fraction_counts_whole_numbers_up_to_it", 1499.75F, 1500},
    {"fraction_below_one", 0.5F, 1},
    {"negative_makes_none", -1.0F, 0},
    {"small_negative_makes_none", -0.25F, 0},
    {"nan_makes_none", std::numeric_limits<float>::quiet_NaN(), 0},
};

class CountingPassesTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountingPassesTest, CountsLikeTheLoopFromZero) {
  EXPECT_EQ(CountingPasses(GetParam().pauseCount), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountingPassesTest, testing::ValuesIn(CountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountingPasses, HugeCountsStayDefined) {
  EXPECT_GT(CountingPasses(3.0e38F), std::int64_t{1} << 62);
}

class CountingDriver : public LoopDriver {
 public:
  void ShowFrame(int) override {}
  void PumpEvents() override { ++pumps; }
  void AnswerRequests() override {
    ++answers;
    answersAfterPump += pumps;
    std::this_thread::sleep_for(answerTime);
  }
  int pumps = 0;
  int answers = 0;
  int answersAfterPump = 0;
  std::chrono::milliseconds answerTime{0};
};

// Notes what the pause asks of it, in order, without waiting.
class NotingDriver : public LoopDriver {
 public:
  void ShowFrame(int) override {}
  void PumpEvents() override { calls += "pump "; }
  void CountPasses(std::int64_t passes) override {
    calls += "count " + std::to_string(passes) + " ";
  }
  std::string calls;
};

TEST(Pause, HasItsPassesCountedThenPumpsOnce) {
  const std::pair<float, const char*> cases[] = {
      {-5.0F, "count 0 pump "}, {0.0F, "count 1 pump "}, {100.0F, "count 101 pump "}};
  for (const auto& [count, calls] : cases) {
    NotingDriver driver;
    Pause(count, driver);
    EXPECT_EQ(driver.calls, calls) << "count " << count;
  }
}

// A screen reader's query waits no longer than RequestInterval, whatever
// the speed: a pause many intervals long answers on the way, and all before
// its event-pump pass, where the input handlers run.
TEST(Pause, AnswersRequestsWhileItCounts) {
  CountingDriver driver;
  const auto fortyIntervals = static_cast<float>(40 * RequestInterval / CountingPassDuration);
  Pause(fortyIntervals, driver);
  EXPECT_GE(driver.answers, 1);
  EXPECT_EQ(driver.answersAfterPump, 0);
  EXPECT_EQ(driver.pumps, 1);
}

// Shorter than one interval, a pause has the event pump's own pass for that.
TEST(Pause, ShorterThanAnIntervalAnswersNothing) {
  CountingDriver driver;
  Pause(static_cast<float>(RequestInterval / CountingPassDuration / 5), driver);
  EXPECT_EQ(driver.answers, 0);
}

// The time answers take is counted time: they make the pause no shorter.
TEST(Pause, SlowAnswersDoNotShortenThePause) {
  CountingDriver driver;
  driver.answerTime = RequestInterval;
  const std::int64_t passes = 10 * RequestInterval / CountingPassDuration;
  const auto start = std::chrono::steady_clock::now();
  SpinCountingPasses(passes, &driver);
  EXPECT_GE(std::chrono::steady_clock::now() - start, passes * CountingPassDuration);
  EXPECT_GE(driver.answers, 1);
}

// The passes follow from the time gone by, not from the turns of the loop:
// an answer that runs past the pause's end is the pause's last act, so a
// slow screen reader adds only its own lateness, not a further wait.
TEST(Pause, AnAnswerThatOutlastsThePauseEndsIt) {
  CountingDriver driver;
  driver.answerTime = 100 * RequestInterval;
  SpinCountingPasses(25 * RequestInterval / CountingPassDuration, &driver);
  EXPECT_EQ(driver.answers, 1);
}

}  // namespace
}  // namespace zav::engine
