// About two minutes of random operator input through real X events: keys
// (never Escape), pointer moves in and around the window, and single clicks
// on the picture. The program must keep showing exactly one of its
// pictures, keep answering, and keep its memory flat once warmed up.
//
// The run prints its random seed; ZAV_SOAK_SEED=N plays the same input
// again (the timing of the program's passes still varies).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "e2e_environment.h"
#include "layout/window_layout.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

constexpr auto SoakTime = 110s;
constexpr auto WarmUp = 20s;
constexpr auto AnswerCheckEvery = 15s;
// Longer than any double-click interval, so clicks never pair up.
constexpr auto ClickSpacing = 700ms;
constexpr long AllowedGrowthKb = 1024;

const char* const Keys[] = {"minus", "plus", "comma",  "slash",     "asterisk", "period", "space",
                            "a",     "7",    "Return", "BackSpace", "Left",     "F1",     "shift"};

// Holds the engine and single-steps it: a program that still handles its
// input shows the next frame.
void ExpectAnswers(const ZavWindowProbe& probe) {
  probe.Type("slash");
  const int held = probe.WaitForHold();
  ASSERT_GE(held, 0) << "no steady frame";
  probe.Type("period");
  EXPECT_EQ(probe.WaitForHold(), (held + 1) % 18) << "the step was not answered";
}

unsigned Seed() {
  const char* given = std::getenv("ZAV_SOAK_SEED");
  return given != nullptr ? static_cast<unsigned>(std::stoul(given)) : std::random_device{}();
}

TEST(Soak, RandomInputNeitherCrashesNorStallsNorGrowsMemory) {
  ZavWindowProbe probe(Server());
  probe.Start();
  const unsigned seed = Seed();
  std::printf("random seed %u (ZAV_SOAK_SEED=%u plays it again)\n", seed, seed);
  RecordProperty("seed", std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> action(0, 9);
  std::uniform_int_distribution<int> key(0, std::size(Keys) - 1);
  // Moves go in and around the window; clicks land on the picture, the
  // visible part of the inner area.
  std::uniform_int_distribution<int> column(-20, 1023);
  std::uniform_int_distribution<int> row(-30, 390);
  std::uniform_int_distribution<int> pictureColumn(layout::InnerLeft,
                                                   layout::InnerLeft + layout::InnerWidth - 1);
  std::uniform_int_distribution<int> pictureRow(layout::InnerTop, layout::ClientHeight - 1);

  const auto start = std::chrono::steady_clock::now();
  auto lastClick = start;
  auto lastCheck = start;
  long warmKb = -1;
  long actions = 0;
  while (std::chrono::steady_clock::now() - start < SoakTime) {
    const int what = action(random);
    if (what < 5) {
      probe.Type(Keys[key(random)]);
    } else if (what < 9) {
      probe.MoveTo(column(random), row(random));
    } else {
      // Waiting out the spacing, rather than skipping the click, keeps the
      // input a function of the seed alone.
      std::this_thread::sleep_until(lastClick + ClickSpacing);
      probe.MoveTo(pictureColumn(random), pictureRow(random));
      probe.Xdo({"click", "1"});
      lastClick = std::chrono::steady_clock::now();
    }
    const auto now = std::chrono::steady_clock::now();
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
