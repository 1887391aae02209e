// The still parts of the scene, painted alone at both densities, at the
// places and in the colours the scene tables give.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/housing_geometry.h"
#include "frames/drawing/scene_geometry.h"
#include "picture_reading.h"
#include "scene_probes.h"
#include "still_scene.h"

namespace zav::frames::drawing::testing {
namespace {

// "<row name>_at_<density>" for a row of a table crossed with the densities.
template <typename Info>
std::string RowAtDensity(const Info& info) {
  return TestName(std::get<0>(info.param).name) + "_at_" + DensityName(std::get<1>(info.param));
}

class StillColourTest : public ::testing::TestWithParam<std::tuple<ColourProbe, int>> {};

TEST_P(StillColourTest, PixelHasTheSceneColour) {
  const auto& [probe, density] = GetParam();
  const QColor actual = ColourAt(StillScene(density), probe.at);
  EXPECT_LE(ChannelDistance(actual, probe.expected), ToleranceAt(probe, density))
      << "actual " << Describe(actual) << ", expected " << Describe(probe.expected);
}

INSTANTIATE_TEST_SUITE_P(StillScene, StillColourTest,
                         ::testing::Combine(::testing::ValuesIn(StillColourProbes()),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) { return RowAtDensity(info); });

class PipeProfileTest : public ::testing::TestWithParam<std::tuple<PipeSection, int>> {};

TEST_P(PipeProfileTest, OutlinedAndRoundAcrossTheWidth) {
  const auto& [pipe, density] = GetParam();
  const QImage& scene = StillScene(density);
  const double h = pipe.halfWidth;
  for (const double side : {-1.0, 1.0}) {
    SCOPED_TRACE(side < 0 ? "inner side" : "outer side");
    const QColor outline = AcrossPipe(scene, pipe, side * (h - 1.0));
    EXPECT_LE(ChannelDistance(outline, pipe.outline), 25) << Describe(outline);
    const QColor edge = AcrossPipe(scene, pipe, side * (h - 3.5));
    EXPECT_LT(ChannelDistance(edge, pipe.edge), ChannelDistance(edge, pipe.middle))
        << Describe(edge);
    const QColor half = AcrossPipe(scene, pipe, side * h / 2.0);
    EXPECT_LT(edge.green(), half.green());
    EXPECT_LT(half.green(), AcrossPipe(scene, pipe, 0.0).green());
  }
  const QColor middle = AcrossPipe(scene, pipe, 0.0);
  EXPECT_LE(ChannelDistance(middle, pipe.middle), 12) << Describe(middle);
  if (pipe.highlight) {
    const QColor highlight = AcrossPipe(scene, pipe, 4.0);
    EXPECT_LE(ChannelDistance(highlight, Qt::white), 25) << Describe(highlight);
  }
}

INSTANTIATE_TEST_SUITE_P(StillScene, PipeProfileTest,
                         ::testing::Combine(::testing::ValuesIn(PipeSections()),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) { return RowAtDensity(info); });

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

class PortTest : public ::testing::TestWithParam<std::tuple<PortCase, int>> {};

TEST_P(PortTest, LighterDiscWithDarkSideTowardTheAxis) {
  const auto& [port, density] = GetParam();
  const QImage& scene = StillScene(density);
  const auto green = [&scene](double x, double y) {
    return ColourAt(scene, QPointF(x, y).toPoint()).green();
  };
  const int centre = green(port.x, port.y);
  for (const double beside : {-24.0, 24.0}) {
    const int bore = green(port.x + beside, port.y);
    EXPECT_GE(centre - bore, port.minLift);
    EXPECT_LE(centre - bore, port.maxLift);
  }
  if (port.y == 205) {
    return;  // the axis runs through the middle port
  }
  const double towardAxis = port.y < 205.2 ? 1.0 : -1.0;
  const double inset = PortHalfHeight(port.y) - 1.5;
  const int nearAxis = green(port.x, port.y + towardAxis * inset);
  const int farFromAxis = green(port.x, port.y - towardAxis * inset);
  EXPECT_LT(nearAxis, farFromAxis);
  EXPECT_GE(centre - nearAxis, port.strongCrescent ? 100 : 30);
}

INSTANTIATE_TEST_SUITE_P(StillScene, PortTest,
                         ::testing::Combine(::testing::ValuesIn(PortCases),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) { return RowAtDensity(info); });

// Whole-scene checks, one row per density.
class StillSceneTest : public ::testing::TestWithParam<int> {};

QColor SceneAt(int density, int x, int y) { return ColourAt(StillScene(density), {x, y}); }

TEST_P(StillSceneTest, BlackOutsideTheDrawing) {
  EXPECT_EQ(BrightPixelsOutsideDrawing(StillScene(GetParam()), 0), 0);
}

TEST_P(StillSceneTest, DrawingReachesItsEdges) {
  // 997 px wide: the pipe bends reach columns 2 and 998; the red tube and
  // the flared mouths start near row 8, the loop pipe ends on row 362.
  const std::array<QPoint, 5> edges{{{2, 134}, {998, 134}, {2, 286}, {573, 8}, {500, 362}}};
  for (const QPoint p : edges) {
    SCOPED_TRACE(std::to_string(p.x()) + ", " + std::to_string(p.y()));
    EXPECT_GT(ChannelDistance(SceneAt(GetParam(), p.x(), p.y()), Qt::black), 60);
  }
}

TEST_P(StillSceneTest, RedTubeEndsInADarkRim) {
  for (int y = 109; y <= 111; ++y) {
    SCOPED_TRACE(y);
    for (const int x : {550, 573, 593}) {
      EXPECT_LT(SceneAt(GetParam(), x, y).red(), 100);
      EXPECT_LT(SceneAt(GetParam(), x, y).red(), SceneAt(GetParam(), x, 108).red());
    }
  }
}

TEST_P(StillSceneTest, HalvesMirrorEachOtherApartFromTheFittingsAndPorts) {
  // The fittings and the port columns lie within columns 389 to 611.
  const QImage& scene = StillScene(GetParam());
  const std::vector<FineLine> columns = FineLines(1, 388, GetParam());
  int differing = 0;
  for (int y = 0; y < scene.height(); ++y) {
    for (const FineLine& column : columns) {
      const int mirror = NearestFine(MirrorX(column.centre), GetParam());
      if (ChannelDistance(scene.pixelColor(column.index, y), scene.pixelColor(mirror, y)) > 1) {
        ++differing;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_P(StillSceneTest, FittingsDifferBetweenThePortColumns) {
  // A large dome on the left where its mirror place on the right is black.
  EXPECT_GT(SceneAt(GetParam(), 400, 115).green(), 60);
  EXPECT_EQ(SceneAt(GetParam(), 600, 115), QColor(Qt::black));
  // The red tube stands only on the right.
  EXPECT_GT(SceneAt(GetParam(), 574, 50).red(), 200);
  EXPECT_EQ(SceneAt(GetParam(), 426, 50), QColor(Qt::black));
}

// The largest step of any channel between neighbouring pixels of the
// picture's own along picture row `row` from column `from` to `to`, or
// down picture column `column` from row `from` to `to`, ends included; at
// density 2 along each of the two fine rows (or columns) that make it up.
struct Walk {
  bool down;
  int at;
  int from;
  int to;
};

int LargestStep(const QImage& scene, const Walk& walk) {
  const int density = DensityOf(scene);
  int largest = 0;
  for (const FineLine& across : FineLines(walk.at, walk.at, density)) {
    QColor previous;
    for (const FineLine& along : FineLines(walk.from, walk.to, density)) {
      const QColor colour = walk.down ? scene.pixelColor(across.index, along.index)
                                      : scene.pixelColor(along.index, across.index);
      if (previous.isValid()) {
        largest = std::max(largest, ChannelDistance(colour, previous));
      }
      previous = colour;
    }
  }
  return largest;
}

struct ShadingCase {
  std::string name;
  Walk walk;
};
void PrintTo(const ShadingCase& c, std::ostream* out) { *out << c.name; }

class FinerShadingTest : public ::testing::TestWithParam<ShadingCase> {};

// Shadings given by row or column are taken at the centre of every row or
// column of the picture's own: at twice the density they step half as far,
// give or take the rounding of a channel.
TEST_P(FinerShadingTest, StepsHalfAsFarAtTwiceTheDensity) {
  const ShadingCase& c = GetParam();
  const int single = LargestStep(StillScene(SingleDensity), c.walk);
  const int twice = LargestStep(StillScene(DoubleDensity), c.walk);
  EXPECT_GE(single, 4) << "no shading to compare";
  EXPECT_LE(twice, (single + 1) / 2 + 1) << "largest step " << single << " at 1x";
}

INSTANTIATE_TEST_SUITE_P(
    StillScene, FinerShadingTest,
    ::testing::Values(ShadingCase{"bore_surface_down_column_500", {true, 500, 134, 277}},
                      ShadingCase{"red_tube_along_row_50_between_its_edge_lines",
                                  {false, 50, 552, 595}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Density, StillSceneTest, ::testing::ValuesIn(Densities),
                         [](const auto& info) { return DensityName(info.param); });

}  // namespace
}  // namespace zav::frames::drawing::testing
