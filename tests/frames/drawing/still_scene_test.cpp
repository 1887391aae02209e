// The still parts of the scene, painted alone, at the places and in the
// colours the scene tables give.

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <ostream>
#include <string>

#include "frames/drawing/housing_geometry.h"
#include "scene_probes.h"
#include "still_scene.h"

namespace zav::frames::drawing::testing {
namespace {

class StillColourTest : public ::testing::TestWithParam<ColourProbe> {};

TEST_P(StillColourTest, PixelHasTheSceneColour) {
  const ColourProbe& probe = GetParam();
  const QColor actual = StillScene().pixelColor(probe.at);
  EXPECT_LE(ChannelDistance(actual, probe.expected), probe.tolerance)
      << "actual " << Describe(actual) << ", expected " << Describe(probe.expected);
}

INSTANTIATE_TEST_SUITE_P(StillScene, StillColourTest, ::testing::ValuesIn(StillColourProbes()),
                         [](const auto& info) { return TestName(info.param.name); });

class PipeProfileTest : public ::testing::TestWithParam<PipeSection> {};

TEST_P(PipeProfileTest, OutlinedAndRoundAcrossTheWidth) {
  const PipeSection& pipe = GetParam();
  const double h = pipe.halfWidth;
  for (const double side : {-1.0, 1.0}) {
    SCOPED_TRACE(side < 0 ? "inner side" : "outer side");
    const QColor outline = AcrossPipe(StillScene(), pipe, side * (h - 1.0));
    EXPECT_LE(ChannelDistance(outline, pipe.outline), 25) << Describe(outline);
    const QColor edge = AcrossPipe(StillScene(), pipe, side * (h - 3.5));
    EXPECT_LT(ChannelDistance(edge, pipe.edge), ChannelDistance(edge, pipe.middle))
        << Describe(edge);
    const QColor half = AcrossPipe(StillScene(), pipe, side * h / 2.0);
    EXPECT_LT(edge.green(), half.green());
    EXPECT_LT(half.green(), AcrossPipe(StillScene(), pipe, 0.0).green());
  }
  const QColor middle = AcrossPipe(StillScene(), pipe, 0.0);
  EXPECT_LE(ChannelDistance(middle, pipe.middle), 12) << Describe(middle);
  if (pipe.highlight) {
    const QColor highlight = AcrossPipe(StillScene(), pipe, 4.0);
    EXPECT_LE(ChannelDistance(highlight, Qt::white), 25) << Describe(highlight);
  }
}

INSTANTIATE_TEST_SUITE_P(StillScene, PipeProfileTest, ::testing::ValuesIn(PipeSections()),
                         [](const auto& info) { return TestName(info.param.name); });

struct PortCase {
  std::string name;
  double x;
  double y;
  int minLift;  // how much greener the port's centre is than the bore beside it
  int maxLift;
  bool strongCrescent;
};

void PrintTo(const PortCase& c, std::ostream* out) { *out << c.name; }

const std::array<PortCase, 10> PortCases{{
    {"left_top", 424, 146, 20, 255, false},
    {"left_second", 424, 174, 1, 255, true},
    {"left_middle", 424, 205, 1, 12, false},
    {"left_fourth", 424, 236, 1, 255, true},
    {"left_bottom", 424, 264, 20, 255, false},
    {"right_top", 574, 146, 20, 255, false},
    {"right_second", 574, 174, 1, 255, true},
    {"right_middle", 574, 205, 1, 12, false},
    {"right_fourth", 574, 236, 1, 255, true},
    {"right_bottom", 574, 264, 20, 255, false},
}};

class PortTest : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortTest, LighterDiscWithDarkSideTowardTheAxis) {
  const PortCase& port = GetParam();
  const QImage& scene = StillScene();
  const int centre = scene.pixelColor(QPointF(port.x, port.y).toPoint()).green();
  for (const double beside : {-24.0, 24.0}) {
    const int bore = scene.pixelColor(QPointF(port.x + beside, port.y).toPoint()).green();
    EXPECT_GE(centre - bore, port.minLift);
    EXPECT_LE(centre - bore, port.maxLift);
  }
  if (port.y == 205) {
    return;  // the axis runs through the middle port
  }
  const double towardAxis = port.y < 205.2 ? 1.0 : -1.0;
  const double inset = PortHalfHeight(port.y) - 1.5;
  const int nearAxis =
      scene.pixelColor(QPointF(port.x, port.y + towardAxis * inset).toPoint()).green();
  const int farFromAxis =
      scene.pixelColor(QPointF(port.x, port.y - towardAxis * inset).toPoint()).green();
  EXPECT_LT(nearAxis, farFromAxis);
  EXPECT_GE(centre - nearAxis, port.strongCrescent ? 100 : 30);
}

INSTANTIATE_TEST_SUITE_P(StillScene, PortTest, ::testing::ValuesIn(PortCases),
                         [](const auto& info) { return info.param.name; });

TEST(StillScene, BlackOutsideTheDrawing) {
  EXPECT_EQ(BrightPixelsOutsideDrawing(StillScene(), 0), 0);
}

TEST(StillScene, DrawingReachesItsEdges) {
  // 997 px wide: the pipe bends reach columns 2 and 998; the red tube and
  // the flared mouths start near row 8, the loop pipe ends on row 362.
  const std::array<QPoint, 5> edges{{{2, 134}, {998, 134}, {2, 286}, {573, 8}, {500, 362}}};
  for (const QPoint p : edges) {
    SCOPED_TRACE(std::to_string(p.x()) + ", " + std::to_string(p.y()));
    EXPECT_GT(ChannelDistance(StillScene().pixelColor(p), Qt::black), 60);
  }
}

TEST(StillScene, RedTubeEndsInADarkRim) {
  for (int y = 109; y <= 111; ++y) {
    SCOPED_TRACE(y);
    for (const int x : {550, 573, 593}) {
      EXPECT_LT(StillScene().pixelColor(x, y).red(), 100);
      EXPECT_LT(StillScene().pixelColor(x, y).red(), StillScene().pixelColor(x, 108).red());
    }
  }
}

TEST(StillScene, HalvesMirrorEachOtherApartFromTheFittingsAndPorts) {
  // The fittings and the port columns lie within columns 389 to 611.
  const QImage& scene = StillScene();
  int differing = 0;
  for (int y = 0; y < scene.height(); ++y) {
    for (int x = 1; x < 389; ++x) {
      if (ChannelDistance(scene.pixelColor(x, y), scene.pixelColor(1000 - x, y)) > 1) {
        ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(StillScene, FittingsDifferBetweenThePortColumns) {
  // A large dome on the left where its mirror place on the right is black.
  EXPECT_GT(StillScene().pixelColor(400, 115).green(), 60);
  EXPECT_EQ(StillScene().pixelColor(600, 115), QColor(Qt::black));
  // The red tube stands only on the right.
  EXPECT_GT(StillScene().pixelColor(574, 50).red(), 200);
  EXPECT_EQ(StillScene().pixelColor(426, 50), QColor(Qt::black));
}

}  // namespace
}  // namespace zav::frames::drawing::testing
