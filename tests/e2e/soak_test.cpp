// About two minutes of random operator input through real X events: keys
// (never Escape), pointer moves in and around the window, and single clicks.
// The program must keep showing exactly one of its pictures, keep answering,
// and keep its memory flat once warmed up.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "e2e_environment.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

constexpr auto SoakTime = 110s;
constexpr auto WarmUp = 20s;
constexpr auto AnswerCheckEvery = 15s;
// Longer than any double-click interval, so clicks never pair up.
constexpr auto ClickSpacing = 700ms;
constexpr long AllowedGrowthKb = 1024;

const char* const Keys[] = {"minus", "plus", "comma", "slash", "asterisk", "period", "space",
                            "a",     "7",    "Return", "BackSpace", "Left", "F1", "shift"};

// Holds the engine and single-steps it: a program that still handles its
// input shows the next frame.
void ExpectAnswers(const ZavWindowProbe& probe) {
  probe.Type("slash");
  const int held = probe.WaitForHold();
  ASSERT_GE(held, 0) << "no steady frame";
  probe.Type("period");
  EXPECT_EQ(probe.WaitForHold(), (held + 1) % 18) << "the step was not answered";
}

TEST(Soak, RandomInputNeitherCrashesNorStallsNorGrowsMemory) {
  ZavWindowProbe probe(Server());
  probe.Start();
  const unsigned seed = std::random_device{}();
  std::printf("random seed %u\n", seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> action(0, 9);
  std::uniform_int_distribution<int> key(0, std::size(Keys) - 1);
  std::uniform_int_distribution<int> column(-20, 1023);
  std::uniform_int_distribution<int> row(-30, 390);

  const auto start = std::chrono::steady_clock::now();
  auto lastClick = start;
  auto lastCheck = start;
  long warmKb = -1;
  long actions = 0;
  while (std::chrono::steady_clock::now() - start < SoakTime) {
    const auto now = std::chrono::steady_clock::now();
    const int what = action(random);
    if (what < 5) {
      probe.Type(Keys[key(random)]);
    } else if (what < 9 || now - lastClick < ClickSpacing) {
      probe.MoveTo(column(random), row(random));
    } else {
      probe.MoveTo(column(random) % 1000 + 2, row(random) % 360 + 2);
      probe.Xdo({"click", "1"});
      lastClick = now;
    }
    ++actions;
    ASSERT_TRUE(probe.Program().Running()) << "ended after " << actions << " actions";
    ASSERT_GE(probe.FrameShown(), 0) << "not one of the pictures after " << actions;
    if (warmKb < 0 && now - start >= WarmUp) {
      warmKb = probe.ResidentKb();
    }
    if (now - lastCheck >= AnswerCheckEvery) {
      ExpectAnswers(probe);
      lastCheck = std::chrono::steady_clock::now();
    }
  }
  ExpectAnswers(probe);
  const long endKb = probe.ResidentKb();
  std::printf("%ld actions; resident memory %ld kB after warm-up, %ld kB at the end\n", actions,
              warmKb, endKb);
  RecordProperty("actions", static_cast<int>(actions));
  RecordProperty("resident_kb_after_warm_up", static_cast<int>(warmKb));
  RecordProperty("resident_kb_at_end", static_cast<int>(endKb));
  EXPECT_LT(endKb - warmKb, AllowedGrowthKb);
}

}  // namespace
}  // namespace zav::e2e
