// Where a press on the picture must be released to count as a click, with
// the X pointer's press and release apart.

#include <gtest/gtest.h>

#include <string>

#include "e2e_environment.h"
#include "layout/window_layout.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

// The picture area runs on below the window, out of sight: a press on the
// picture and a release down there, outside the window, is no click.
TEST(ReleaseOutside, BelowTheWindowIsNoClick) {
  ZavWindowProbe probe(Server());
  probe.Start();
  for (const int below : {100, 395}) {
    probe.MoveTo(500, 300);
    probe.Xdo({"mousedown", "1"});
    probe.MoveTo(500, layout::ClientHeight + below);
    probe.Xdo({"mouseup", "1"});
    probe.MoveTo(500, 200);
    // Out of hand mode the run goes on with the pointer still; in it, the
    // frame would stay.
    int last = probe.FrameShown();
    for (int change = 0; change < 3; ++change) {
      last = probe.WaitForChange(last, 2s);
      ASSERT_NE(last, -1) << below << " px below: the run stopped, hand mode is on";
    }
  }
}

}  // namespace
}  // namespace zav::e2e
