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

}  // namespace
}  // namespace zav::layout
