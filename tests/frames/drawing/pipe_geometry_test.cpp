// The pipes' outlines pass the places the scene gives.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "frames/drawing/pipe_geometry.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

struct OutlineCase {
  std::string name;
  std::function<PipeSpot(QPointF)> pipe;
  QPointF at;
  // Range of the distance inside the pipe's outline.
  double minInside;
  double maxInside;
};

void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }

class PipeOutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(PipeOutlineTest, DistanceInsideTheOutline) {
  const OutlineCase& c = GetParam();
  const double inside = c.pipe(c.at).inside;
  EXPECT_GE(inside, c.minInside);
  EXPECT_LE(inside, c.maxInside);
}

const OutlineCase OutlineCases[] = {
    {"flared_bend_reaches_column_2", FlaredPipeSpot, {2.0, 134.1}, -0.5, 0.5},
    {"flared_bend_meets_the_end_wall_near_row_204", FlaredPipeSpot, {48.0, 204.0}, -1.0, 1.0},
    {"flared_bend_middle_of_the_width", FlaredPipeSpot, {78.5 - 54.7, 134.1}, 21.9, 22.0},
    {"flared_bend_centre_is_outside", FlaredPipeSpot, {78.5, 134.1}, -1.0e12, -10.0},
    {"flared_climb_passes_50_60", FlaredPipeSpot, {50.0, 60.0}, -1.0, 1.0},
    {"flared_climb_passes_76_40", FlaredPipeSpot, {76.0, 40.0}, -1.0, 1.0},
    {"flared_outer_lip_ends_at_78_10", FlaredPipeSpot, {78.0, 10.0}, -0.5, 0.5},
    {"flared_inner_lip_ends_at_133_86", FlaredPipeSpot, {133.0, 86.0}, -0.5, 0.5},
    {"flared_beyond_the_mouth", FlaredPipeSpot, {120.0, 30.0}, -1.0e12, -3.0},
    {"loop_run_upper_edge_on_row_319", LoopPipeSpot, {500.0, 319.0}, 0.0, 1.0},
    {"loop_run_lower_edge_on_row_362", LoopPipeSpot, {500.0, 362.0}, 0.0, 1.0},
    {"loop_run_row_318_outside", LoopPipeSpot, {500.0, 318.0}, -1.0, 0.0},
    {"loop_run_middle_of_the_width", LoopPipeSpot, {300.0, 340.6}, 21.9, 22.0},
    {"loop_left_bend_reaches_column_2", LoopPipeSpot, {2.0, 286.5}, -0.5, 0.5},
    {"loop_right_bend_reaches_column_998", LoopPipeSpot, {998.0, 286.5}, -0.5, 0.5},
    {"loop_left_bend_meets_the_end_wall_near_row_218", LoopPipeSpot, {48.0, 218.0}, -1.0, 2.0},
    {"loop_right_bend_meets_the_end_wall_near_row_218", LoopPipeSpot, {952.0, 218.0}, -1.0, 2.0},
    {"loop_left_bend_centre_is_outside", LoopPipeSpot, {78.1, 286.5}, -1.0e12, -10.0},
    {"loop_right_bend_centre_is_outside", LoopPipeSpot, {921.9, 286.5}, -1.0e12, -10.0},
};

INSTANTIATE_TEST_SUITE_P(Pipes, PipeOutlineTest, ::testing::ValuesIn(OutlineCases),
                         [](const auto& info) { return info.param.name; });

TEST(Pipes, FlaredPipeWidensOnlyTowardItsMouth) {
  // Plain width through the bend and the climb, wider at the lips.
  EXPECT_DOUBLE_EQ(FlaredPipeSpot({23.8, 134.1}).halfWidth, PipeWidth / 2.0);
  EXPECT_DOUBLE_EQ(FlaredPipeSpot({63.0, 67.0}).halfWidth, PipeWidth / 2.0);
  EXPECT_GT(FlaredPipeSpot({80.0, 15.0}).halfWidth, 40.0);
  EXPECT_GT(FlaredPipeSpot({128.0, 80.0}).halfWidth, 40.0);
}

}  // namespace
}  // namespace zav::frames::drawing
