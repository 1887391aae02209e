// The pointer coming into the picture from outside the window, the same on
// every window system: where it first is inside the picture counts as a
// pointer move, once. Wayland reports that place with the pointer's entry
// and no move; X11 reports a move there as well.

#include <gtest/gtest.h>

#include "e2e_environment.h"
#include "watched_run.h"

namespace zav::e2e {
namespace {

class PointerEntry : public testing::Test {
 protected:
  void SetUp() override { probe.Start(); }

  std::unique_ptr<WindowProbe> probeOwner = NewProbe();
  WindowProbe& probe = *probeOwner;
};

// In hand mode the place of each move decides the step: entering higher
// than the last move steps back once. Were the entry not reported, the
// crank would stay; were it reported twice, the second report, at the same
// height, would step it forward again.
TEST_F(PointerEntry, EnteringInHandModeStepsFromWhereThePointerComesIn) {
  probe.MoveTo(500, 200);
  probe.Click();           // hand mode
  probe.MoveTo(500, 210);  // the first move in hand mode holds the run
  const int held = probe.WaitForHold();
  ASSERT_GE(held, 0);
  probe.MoveTo(500, -40);  // out of the window, over no caption bar
  EXPECT_EQ(probe.WaitForHold(), held) << "a move outside was reported";
  probe.MoveTo(500, 100);
  EXPECT_EQ(probe.WaitForHold(), Ahead(held, -1)) << "the entry was not one move up";
  probe.MoveTo(500, 150);
  EXPECT_EQ(probe.WaitForHold(), held) << "the next move down did not step forward";
}

}  // namespace
}  // namespace zav::e2e
