// Every frame shows the still parts unchanged wherever no moving part can
// reach, and nothing outside the drawing.

#include <gtest/gtest.h>

#include <QImage>

#include "engine/motion_state.h"
#include "frames/drawing/frame_painter.h"
#include "scene_probes.h"
#include "still_scene.h"

namespace zav::frames::drawing::testing {
namespace {

class FrameStillPartsTest : public ::testing::TestWithParam<int> {};

TEST_P(FrameStillPartsTest, StillPartsAsPaintedAlone) {
  const QImage& scene = StillScene();
  const QImage frame = DrawFrame(GetParam());
  for (const StillArea& still : StillAreas()) {
    SCOPED_TRACE(still.name);
    int differing = 0;
    for (int y = still.area.top(); y <= still.area.bottom(); ++y) {
      for (int x = still.area.left(); x <= still.area.right(); ++x) {
        differing += frame.pixel(x, y) != scene.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_P(FrameStillPartsTest, BlackOutsideTheDrawing) {
  EXPECT_EQ(BrightPixelsOutsideDrawing(DrawFrame(GetParam()), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, FrameStillPartsTest,
                         ::testing::Range(0, engine::FrameCount));

}  // namespace
}  // namespace zav::frames::drawing::testing
