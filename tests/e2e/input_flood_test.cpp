// Thousands of real X input events sent as fast as the server takes them
// while the engine holds at the start speed: none is lost to a crash, the
// backlog is worked off, and the program answers at once afterwards.

#include <gtest/gtest.h>

#include <string>

#include "e2e_environment.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

TEST(InputFlood, ThousandsOfEventsAreWorkedOffAndTheLastCommandCounts) {
  ZavWindowProbe probe(Server());
  probe.Start();
  probe.Type("slash");
  const int held = probe.WaitForHold();
  ASSERT_GE(held, 0);
  // 3000 characters that change nothing, then one step: only the step may
  // move the engine, exactly once.
  probe.Xdo({"type", "--delay", "0", std::string(3000, 'q') + "."});
  const QRect client = probe.ClientGeometry();
  std::vector<std::string> moves;
  for (int i = 0; i < 500; ++i) {
    moves.insert(moves.end(), {"mousemove", std::to_string(client.x() + 100 + i % 800),
                               std::to_string(client.y() + 200)});
  }
  probe.Xdo(moves);
  EXPECT_EQ(probe.WaitForHold(400ms, 20s), (held + 1) % 18);
  probe.Type("period");
  EXPECT_EQ(probe.WaitForHold(400ms, 5s), (held + 2) % 18) << "not answering after the flood";
  EXPECT_TRUE(probe.Program().Running());
}

}  // namespace
}  // namespace zav::e2e
