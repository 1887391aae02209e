// What other X clients may do to the real program's window: resize it, or
// destroy it.

#include <gtest/gtest.h>

#include <string>

#include "e2e_environment.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

class OtherClient : public EachSession {
 protected:
  void SetUp() override {
    EachSession::SetUp();
    probe.Start();
  }
  ZavWindowProbe probe{Server()};
};

// Without a window manager nothing but the program itself can hold the
// size: larger, the window would show grey beside and below the picture;
// smaller, it would cut the picture.
TEST_P(OtherClient, CannotResizeTheWindow) {
  const QRect before = probe.CurrentClientGeometry();
  for (const auto& [width, height] : {std::pair{"1200", "700"}, std::pair{"600", "300"}}) {
    probe.Xdo({"windowsize", probe.WindowId(), width, height});
    EXPECT_EQ(Text(probe.WaitForSteadyGeometry()), Text(before)) << width << "x" << height;
    // Only where frames differ does a new frame repaint: the rest must have
    // been repainted when the window took its size back.
    EXPECT_TRUE(WaitUntil([&] { return probe.FrameShown() >= 0; }, 5s))
        << "after " << width << "x" << height << " no frame shows pixel for pixel";
  }
}

TEST_P(OtherClient, DestroyingTheWindowEndsTheProgramLikeACloseRequest) {
  probe.Xdo({"windowclose", probe.WindowId()});
  EXPECT_EQ(probe.Program().WaitExit(10s), 0) << probe.Program().Output();
}

INSTANTIATE_TEST_SUITE_P(Sessions, OtherClient, testing::ValuesIn(BareAndManaged),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::e2e
