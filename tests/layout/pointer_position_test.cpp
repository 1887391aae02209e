#include <gtest/gtest.h>

#include "layout/pointer_position.h"

namespace zav::layout {
namespace {

struct PositionCase {
  const char* name;
  int column, row;
  float x, y;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

const PositionCase PositionCases[] = {
    {"inner_corner_is_origin", 2, 2, 0.0F, 0.0F},
    {"middle", 502, 202, 7.44140625F, 7.8125F},
    {"last_visible_pixel", 1001, 372, 14.8679296875F, 14.453125F},
    {"edge_left_of_inner_area_is_negative", 0, 2, -0.029765625F, 0.0F},
};

class PointerPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(PointerPositionTest, MapsClientPixelToAreaUnits) {
  const PointerPosition at = PointerPositionFromClientPixel(GetParam().column, GetParam().row);
  EXPECT_FLOAT_EQ(at.x, GetParam().x);
  EXPECT_FLOAT_EQ(at.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PointerPositionTest, testing::ValuesIn(PositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct InnerAreaCase {
  const char* name;
  int column, row;
  bool inside;
};

void PrintTo(const InnerAreaCase& c, std::ostream* os) { *os << c.name; }

const InnerAreaCase InnerAreaCases[] = {
    {"inner_corner", 2, 2, true},     {"last_visible_pixel", 1001, 372, true},
    {"left_edge", 1, 100, false},     {"top_edge", 100, 1, false},
    {"right_edge", 1002, 100, false}, {"last_inner_row_below_the_window", 100, 765, true},
    {"bottom_edge", 100, 766, false},
};

class InnerAreaTest : public testing::TestWithParam<InnerAreaCase> {};

TEST_P(InnerAreaTest, ReportsMovesOnlyInsideTheEdge) {
  EXPECT_EQ(InInnerArea(GetParam().column, GetParam().row), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Pixels, InnerAreaTest, testing::ValuesIn(InnerAreaCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::layout
