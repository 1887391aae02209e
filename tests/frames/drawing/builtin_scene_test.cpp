// The still parts as the program shows them: the built-in pictures of both
// densities after JPEG coding, checked like the drawn ones but with the
// coding's tolerance.

#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/motion_state.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/frame_holders.h"
#include "picture_reading.h"
#include "scene_probes.h"

namespace zav::frames::drawing::testing {
namespace {

// Largest channel error of the coding in smooth areas, and next to a sharp
// edge such as the top of the red tube on black: measured on the set at
// 96 dpi (quality 75); the finer set, coded at a higher quality, is held to
// the same.
constexpr int CodingNoise = 12;
constexpr int EdgeCodingNoise = 48;

// The built-in set of one density, decoded when first asked for.
const FrameHolders& Holders(int density) {
  static std::map<int, FrameHolders> holders;
  auto set = holders.find(density);
  if (set == holders.end()) {
    set = holders.emplace(density, FrameHolders::Builtin(density)).first;
  }
  return set->second;
}

// Frame k of the built-in set of one density: the picture of holder
// Image(k + 1).
const QImage& Frame(int k, int density) { return Holders(density).Image(k + 1); }

std::vector<ColourProbe> CoarseProbes() {
  std::vector<ColourProbe> coarse;
  for (const ColourProbe& probe : StillColourProbes()) {
    if (!probe.fine) {
      coarse.push_back(probe);
    }
  }
  return coarse;
}

class BuiltinColourTest : public ::testing::TestWithParam<std::tuple<ColourProbe, int>> {};

// Frame 0 leaves the whole bore between the crowns and both port columns
// uncovered.
TEST_P(BuiltinColourTest, PixelHasTheSceneColour) {
  const auto& [probe, density] = GetParam();
  const QColor actual = ColourAt(Frame(0, density), probe.at);
  EXPECT_LE(ChannelDistance(actual, probe.expected), ToleranceAt(probe, density) + CodingNoise)
      << "actual " << Describe(actual) << ", expected " << Describe(probe.expected);
}

INSTANTIATE_TEST_SUITE_P(BuiltinFrame0, BuiltinColourTest,
                         ::testing::Combine(::testing::ValuesIn(CoarseProbes()),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return TestName(std::get<0>(info.param).name) + "_at_" +
                                  DensityName(std::get<1>(info.param));
                         });

// Frame k of one density.
class BuiltinFrameTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BuiltinFrameTest, PipesRoundAcrossTheWidth) {
  const auto [k, density] = GetParam();
  const QImage& picture = Frame(k, density);
  for (const PipeSection& pipe : PipeSections()) {
    SCOPED_TRACE(pipe.name);
    const QColor middle = AcrossPipe(picture, pipe, 0.0);
    EXPECT_LE(ChannelDistance(middle, pipe.middle), 12 + CodingNoise) << Describe(middle);
    for (const double side : {-1.0, 1.0}) {
      const QColor edge = AcrossPipe(picture, pipe, side * (pipe.halfWidth - 4.5));
      const QColor half = AcrossPipe(picture, pipe, side * pipe.halfWidth / 2.0);
      EXPECT_LT(edge.green(), half.green());
      EXPECT_LT(half.green(), middle.green());
    }
  }
}

TEST_P(BuiltinFrameTest, StillAreasAsInFrame0) {
  // Coding treats equal cells equally; only where a cell's colours are
  // spread into its neighbours may they differ. Cells of 16 picture pixels
  // are whole cells at either density.
  const auto [k, density] = GetParam();
  const QImage& picture = Frame(k, density);
  const QImage& first = Frame(0, density);
  for (const StillArea& still : StillAreas()) {
    if (!still.wholeCells) {
      continue;
    }
    SCOPED_TRACE(still.name);
    const QRect inner = still.area.adjusted(2, 2, -2, -2);
    const std::vector<FineLine> columns = FineLines(inner.left(), inner.right(), density);
    int differing = 0;
    for (const FineLine& row : FineLines(inner.top(), inner.bottom(), density)) {
      for (const FineLine& column : columns) {
        const QPoint p(column.index, row.index);
        if (ChannelDistance(picture.pixelColor(p), first.pixelColor(p)) > CodingNoise) {
          ++differing;
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_P(BuiltinFrameTest, NearlyBlackOutsideTheDrawing) {
  const auto [k, density] = GetParam();
  EXPECT_EQ(BrightPixelsOutsideDrawing(Frame(k, density), EdgeCodingNoise), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, BuiltinFrameTest,
                         ::testing::Combine(::testing::Range(0, engine::FrameCount),
                                            ::testing::ValuesIn(Densities)),
                         [](const auto& info) {
                           return "frame_" + std::to_string(std::get<0>(info.param)) + "_at_" +
                                  DensityName(std::get<1>(info.param));
                         });

// Frame 0 of one density.
class BuiltinFrame0 : public ::testing::TestWithParam<int> {};

QColor Frame0At(int density, int x, int y) { return ColourAt(Frame(0, density), {x, y}); }

// The pistons of frame 0 stop short of the port columns on their outer
// sides, so the ports are compared with the bore toward the middle.
TEST_P(BuiltinFrame0, PortsLighterThanTheBoreBesideThem) {
  for (const auto& [x, towardMiddle] : {std::pair(424, 24), std::pair(574, -24)}) {
    for (const int y : {146, 264}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      EXPECT_GE(Frame0At(GetParam(), x, y).green() -
                    Frame0At(GetParam(), x + towardMiddle, y).green(),
                20);
    }
  }
}

TEST_P(BuiltinFrame0, StrongCrescentsTowardTheAxis) {
  // The second and fourth ports, 13 px tall either side of their centres.
  for (const int x : {424, 574}) {
    for (const auto& [y, towardAxis] : {std::pair(174, 1), std::pair(236, -1)}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      EXPECT_GE(Frame0At(GetParam(), x, y).green() -
                    Frame0At(GetParam(), x, y + towardAxis * 11).green(),
                60);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Density, BuiltinFrame0, ::testing::ValuesIn(Densities),
                         [](const auto& info) { return DensityName(info.param); });

}  // namespace
}  // namespace zav::frames::drawing::testing
