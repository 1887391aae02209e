// Shadings given as colours at rows or columns, and the round-port height.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "frames/drawing/housing_geometry.h"
#include "frames/drawing/shading.h"

namespace zav::frames::drawing {
namespace {

constexpr std::array<ColourStop, 3> Stops{{
    {10, QColor(0, 100, 200)},
    {20, QColor(100, 0, 200)},
    {30, QColor(100, 0, 0)},
}};

struct InterpolateCase {
  std::string name;
  double at;
  QColor expected;
};

void PrintTo(const InterpolateCase& c, std::ostream* out) { *out << c.name; }

class InterpolateTest : public ::testing::TestWithParam<InterpolateCase> {};

TEST_P(InterpolateTest, ColourBetweenTheStops) {
  EXPECT_EQ(Interpolate(Stops, GetParam().at), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shading, InterpolateTest,
    ::testing::Values(InterpolateCase{"on_the_first_stop", 10, QColor(0, 100, 200)},
                      InterpolateCase{"on_a_middle_stop", 20, QColor(100, 0, 200)},
                      InterpolateCase{"a_quarter_past_a_stop", 12.5, QColor(25, 75, 200)},
                      InterpolateCase{"halfway_in_the_second_span", 25, QColor(100, 0, 100)},
                      InterpolateCase{"before_the_first_stop", -5, QColor(0, 100, 200)},
                      InterpolateCase{"after_the_last_stop", 99, QColor(100, 0, 0)}),
    [](const auto& info) { return info.param.name; });

TEST(Shading, MixClampsItsFraction) {
  EXPECT_EQ(Mix(QColor(0, 0, 0), QColor(200, 100, 50), 0.5), QColor(100, 50, 25));
  EXPECT_EQ(Mix(QColor(0, 0, 0), QColor(200, 100, 50), 2.0), QColor(200, 100, 50));
  EXPECT_EQ(Mix(QColor(0, 0, 0), QColor(200, 100, 50), -1.0), QColor(0, 0, 0));
}

struct PortHeightCase {
  std::string name;
  double y;
  double minHalf;
  double maxHalf;
};

void PrintTo(const PortHeightCase& c, std::ostream* out) { *out << c.name; }

class PortHeightTest : public ::testing::TestWithParam<PortHeightCase> {};

// About 30 px across; the top and bottom ports flattened by the curve of
// the bore so that they stay inside it.
TEST_P(PortHeightTest, HalfHeight) {
  EXPECT_GE(PortHalfHeight(GetParam().y), GetParam().minHalf);
  EXPECT_LE(PortHalfHeight(GetParam().y), GetParam().maxHalf);
}

INSTANTIATE_TEST_SUITE_P(Ports, PortHeightTest,
                         ::testing::Values(PortHeightCase{"top", 146, 6.0, 146 - 134.5},
                                           PortHeightCase{"second", 174, 12.0, 15.5},
                                           PortHeightCase{"middle", 205, 15.0, 15.5},
                                           PortHeightCase{"fourth", 236, 12.0, 15.5},
                                           PortHeightCase{"bottom", 264, 6.0, 277.5 - 264}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zav::frames::drawing
