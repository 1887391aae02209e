// Every frame shows the still parts unchanged wherever no moving part can
// reach, and nothing outside the drawing, at both densities.

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <tuple>
#include <vector>

#include "engine/motion_state.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/frame_painter.h"
#include "picture_reading.h"
#include "scene_probes.h"
#include "still_scene.h"

namespace zav::frames::drawing::testing {
namespace {

// Frame k at one density.
class FrameStillPartsTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FrameStillPartsTest, StillPartsAsPaintedAlone) {
  const auto [k, density] = GetParam();
  const QImage& scene = StillScene(density);
  const QImage frame = DrawFrame(k, density);
  for (const StillArea& still : StillAreas()) {
    SCOPED_TRACE(still.name);
    const std::vector<FineLine> columns = FineLines(still.area.left(), still.area.right(), density);
    int differing = 0;
    for (const FineLine& row : FineLines(still.area.top(), still.area.bottom(), density)) {
      for (const FineLine& column : columns) {
        differing +=
            frame.pixel(column.index, row.index) != scene.pixel(column.index, row.index) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_P(FrameStillPartsTest, BlackOutsideTheDrawing) {
  const auto [k, density] = GetParam();
  EXPECT_EQ(BrightPixelsOutsideDrawing(DrawFrame(k, density), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, FrameStillPartsTest,
                         ::testing::Combine(::testing::Range(0, engine::FrameCount),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return "frame_" + std::to_string(std::get<0>(info.param)) + "_at_" +
                                  DensityName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zav::frames::drawing::testing
