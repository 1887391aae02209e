#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "bench/app/startup/wayland_debug_log.h"

namespace zav::bench {
namespace {

// A start whose wall-clock microseconds modulo 2^32 are 3500110030, as in
// the log below, which a start of the program at twice the scale on sway
// wrote (shortened).
constexpr std::int64_t Wrap = std::int64_t{1} << 32;
constexpr std::int64_t Start = 418'400 * Wrap + 3'500'110'030;

const char* const SwayLog =
    "[3500154.952]  -> wl_display@1.get_registry(new id wl_registry@2)\n"
    "[3500164.471]  -> wl_display@1.get_registry(new id wl_registry@2)\n"
    "qt.qpa.wayland: a warning of Qt's own\n"
    "[3500171.145]  -> wl_compositor@5.create_surface(new id wl_surface@9)\n"
    "[3500175.232]  -> wl_region@3.destroy()\n"
    "[3500177.341]  -> xdg_wm_base@19.get_xdg_surface(new id xdg_surface@22, wl_surface@9)\n"
    "[3500177.348]  -> xdg_surface@22.get_toplevel(new id xdg_toplevel@23)\n"
    "[3500177.394]  -> wl_surface@9.commit()\n"
    "[3500177.922] xdg_toplevel@23.configure(0, 0, array[0])\n"
    "[3500177.930] xdg_surface@22.configure(2)\n"
    "[3500177.966]  -> xdg_surface@22.ack_configure(2)\n"
    "[3500191.387]  -> wl_shm_pool@3.create_buffer(new id wl_buffer@25, 0, 2008, 746, 8032, 0)\n"
    "[3500216.262]  -> wl_surface@9.attach(wl_buffer@25, 0, 0)\n"
    "[3500216.273]  -> wl_surface@9.commit()\n"
    "[3500225.231] xdg_toplevel@23.configure(1004, 373, array[4])\n"
    "[3500225.237] xdg_surface@22.configure(4)\n"
    "[3500225.319]  -> xdg_surface@22.ack_configure(4)\n"
    "[3500238.701]  -> wl_shm_pool@26.create_buffer(new id wl_buffer@27, 0, 2008, 746, 8032, 0)\n"
    "[3500264.372]  -> wl_surface@9.attach(wl_buffer@27, 0, 0)\n"
    "[3500264.382]  -> wl_surface@9.commit()\n"
    "[3500378.519]  -> wl_surface@9.attach(wl_buffer@25, 0, 0)\n"
    "[3500378.533]  -> wl_surface@9.commit()\n";

std::map<WaylandStep, double> Steps(const std::string& log, std::int64_t start = Start) {
  std::istringstream stream(log);
  return ReadWaylandSteps(stream, start);
}

TEST(WaylandDebugLog, ReadsTheStepsOfTheFirstShowFromTheWindowsSurfaceOnly) {
  const std::map<WaylandStep, double> steps = Steps(SwayLog);
  const std::map<WaylandStep, double> expected{
      {WaylandStep::SurfaceMade, 61.115},     {WaylandStep::FirstConfigure, 67.900},
      {WaylandStep::FirstBufferMade, 81.357}, {WaylandStep::FirstCommit, 106.243},
      {WaylandStep::NextConfigure, 115.207},  {WaylandStep::NextBufferMade, 128.671},
      {WaylandStep::NextCommit, 154.352},
  };
  ASSERT_EQ(steps.size(), expected.size());
  for (const auto& [step, ms] : expected) {
    EXPECT_NEAR(steps.at(step), ms, 1e-6) << static_cast<int>(step);
  }
}

// A compositor that gives the first buffer back at once: the answer to
// its next configure reuses it, and no buffer is made for it.
TEST(WaylandDebugLog, AReusedBufferMarksNoNewBuffer) {
  const std::map<WaylandStep, double> steps = Steps(
      "[3500171.145]  -> wl_compositor@5.create_surface(new id wl_surface@9)\n"
      "[3500177.341]  -> xdg_wm_base@19.get_xdg_surface(new id xdg_surface@22, wl_surface@9)\n"
      "[3500177.930] xdg_surface@22.configure(2)\n"
      "[3500191.387]  -> wl_shm_pool@3.create_buffer(new id wl_buffer@25, 0, 1004, 373, 4016, 0)\n"
      "[3500196.262]  -> wl_surface@9.attach(wl_buffer@25, 0, 0)\n"
      "[3500196.273]  -> wl_surface@9.commit()\n"
      "[3500199.237] xdg_surface@22.configure(4)\n"
      "[3500201.372]  -> wl_surface@9.attach(wl_buffer@25, 0, 0)\n"
      "[3500201.382]  -> wl_surface@9.commit()\n");
  EXPECT_FALSE(steps.contains(WaylandStep::NextBufferMade));
  EXPECT_NEAR(steps.at(WaylandStep::FirstBufferMade), 81.357, 1e-6);
  EXPECT_NEAR(steps.at(WaylandStep::NextCommit), 91.352, 1e-6);
}

TEST(WaylandDebugLog, AStampPastTheWrapOfItsClockComesAfterTheStart) {
  const std::int64_t start = 7 * Wrap - 1000;  // a millisecond before the wrap
  EXPECT_NEAR(ReadWaylandMessage("[      0.500]  -> wl_display@1.sync(new id wl_callback@3)",
                                 start)
                  ->ms,
              1.5, 1e-9);
  EXPECT_NEAR(ReadWaylandMessage("[4294966.000]  -> wl_display@1.sync(new id wl_callback@3)",
                                 start)
                  ->ms,
              -0.296, 1e-9);
}

struct LineCase {
  const char* name;
  const char* line;
  bool isMessage;
  bool request;
  const char* object;
  const char* message;
  const char* arguments;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class WaylandLogLine : public testing::TestWithParam<LineCase> {};

TEST_P(WaylandLogLine, ReadsMessagesAndNothingElse) {
  const LineCase& c = GetParam();
  const std::optional<WaylandMessage> message = ReadWaylandMessage(c.line, Start);
  ASSERT_EQ(message.has_value(), c.isMessage);
  if (message) {
    EXPECT_EQ(message->request, c.request);
    EXPECT_EQ(message->object, c.object);
    EXPECT_EQ(message->name, c.message);
    EXPECT_EQ(message->arguments, c.arguments);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WaylandLogLine,
    testing::Values(
        LineCase{"request", "[3500216.262]  -> wl_surface@9.attach(wl_buffer@25, 0, 0)", true,
                 true, "wl_surface@9", "attach", "wl_buffer@25, 0, 0"},
        LineCase{"event", "[3500177.922] xdg_toplevel@23.configure(0, 0, array[0])", true, false,
                 "xdg_toplevel@23", "configure", "0, 0, array[0]"},
        LineCase{"no arguments", "[3500177.394]  -> wl_surface@9.commit()", true, true,
                 "wl_surface@9", "commit", ""},
        LineCase{"queue named", "[3500177.394] {Default Queue}  -> wl_surface@9.commit()", true,
                 true, "wl_surface@9", "commit", ""},
        LineCase{"program's own", "qt.qpa.wayland: a warning of Qt's own", false, false, "", "", ""},
        LineCase{"no stamp", "[] wl_surface@9.commit()", false, false, "", "", ""},
        LineCase{"no object", "[3500177.394] starting (2)", false, false, "", "", ""},
        LineCase{"cut short", "[3500177.394]  -> wl_surface@9.commit(", false, false, "", "", ""}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::erase(name, '\'');
      return name;
    });

}  // namespace
}  // namespace zav::bench
