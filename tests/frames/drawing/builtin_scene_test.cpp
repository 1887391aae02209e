// The still parts as the program shows them: the built-in pictures after
// JPEG coding, checked like the drawn ones but with the coding's tolerance.

#include <gtest/gtest.h>

#include <QImage>

#include <utility>

#include "engine/motion_state.h"
#include "frames/frame_holders.h"
#include "scene_probes.h"

namespace zav::frames::drawing::testing {
namespace {

// Largest channel error of the coding at quality 75 in smooth areas, and
// next to a sharp edge such as the top of the red tube on black.
constexpr int CodingNoise = 12;
constexpr int EdgeCodingNoise = 48;

const FrameHolders& Holders() {
  static const FrameHolders holders = FrameHolders::Builtin();
  return holders;
}

// Frame k of the built-in set: the picture of holder Image(k + 1).
const QImage& Frame(int k) { return Holders().Image(k + 1); }

std::vector<ColourProbe> CoarseProbes() {
  std::vector<ColourProbe> coarse;
  for (const ColourProbe& probe : StillColourProbes()) {
    if (!probe.fine) {
      coarse.push_back(probe);
    }
  }
  return coarse;
}

class BuiltinColourTest : public ::testing::TestWithParam<ColourProbe> {};

// Frame 0 leaves the whole bore between the crowns and both port columns
// uncovered.
TEST_P(BuiltinColourTest, PixelHasTheSceneColour) {
  const ColourProbe& probe = GetParam();
  const QColor actual = Frame(0).pixelColor(probe.at);
  EXPECT_LE(ChannelDistance(actual, probe.expected), probe.tolerance + CodingNoise)
      << "actual " << Describe(actual) << ", expected " << Describe(probe.expected);
}

INSTANTIATE_TEST_SUITE_P(BuiltinFrame0, BuiltinColourTest, ::testing::ValuesIn(CoarseProbes()),
                         [](const auto& info) { return TestName(info.param.name); });

class BuiltinFrameTest : public ::testing::TestWithParam<int> {};

TEST_P(BuiltinFrameTest, PipesRoundAcrossTheWidth) {
  for (const PipeSection& pipe : PipeSections()) {
    SCOPED_TRACE(pipe.name);
    const QImage& frame = Frame(GetParam());
    const QColor middle = AcrossPipe(frame, pipe, 0.0);
    EXPECT_LE(ChannelDistance(middle, pipe.middle), 12 + CodingNoise) << Describe(middle);
    for (const double side : {-1.0, 1.0}) {
      const QColor edge = AcrossPipe(frame, pipe, side * (pipe.halfWidth - 4.5));
      const QColor half = AcrossPipe(frame, pipe, side * pipe.halfWidth / 2.0);
      EXPECT_LT(edge.green(), half.green());
      EXPECT_LT(half.green(), middle.green());
    }
  }
}

TEST_P(BuiltinFrameTest, StillAreasAsInFrame0) {
  // Coding treats equal cells equally; only where a cell's colours are
  // spread into its neighbours may they differ.
  for (const StillArea& still : StillAreas()) {
    if (!still.wholeCells) {
      continue;
    }
    SCOPED_TRACE(still.name);
    int differing = 0;
    const QRect inner = still.area.adjusted(2, 2, -2, -2);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
      for (int x = inner.left(); x <= inner.right(); ++x) {
        if (ChannelDistance(Frame(GetParam()).pixelColor(x, y), Frame(0).pixelColor(x, y)) >
            CodingNoise) {
          ++differing;
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_P(BuiltinFrameTest, NearlyBlackOutsideTheDrawing) {
  EXPECT_EQ(BrightPixelsOutsideDrawing(Frame(GetParam()), EdgeCodingNoise), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, BuiltinFrameTest, ::testing::Range(0, engine::FrameCount));

// The pistons of frame 0 stop short of the port columns on their outer
// sides, so the ports are compared with the bore toward the middle.
TEST(BuiltinFrame0, PortsLighterThanTheBoreBesideThem) {
  for (const auto& [x, towardMiddle] : {std::pair(424, 24), std::pair(574, -24)}) {
    for (const int y : {146, 264}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      const int port = Frame(0).pixelColor(x, y).green();
      EXPECT_GE(port - Frame(0).pixelColor(x + towardMiddle, y).green(), 20);
    }
  }
}

TEST(BuiltinFrame0, StrongCrescentsTowardTheAxis) {
  // The second and fourth ports, 13 px tall either side of their centres.
  for (const int x : {424, 574}) {
    for (const auto& [y, towardAxis] : {std::pair(174, 1), std::pair(236, -1)}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      const int centre = Frame(0).pixelColor(x, y).green();
      EXPECT_GE(centre - Frame(0).pixelColor(x, y + towardAxis * 11).green(), 60);
    }
  }
}

}  // namespace
}  // namespace zav::frames::drawing::testing
