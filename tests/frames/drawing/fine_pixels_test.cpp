// Where the rows and columns of a picture's own pixels lie in picture
// coordinates, at density 1 and 2.

#include "frames/drawing/fine_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <ostream>
#include <string>
#include <vector>

#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing {
namespace {

struct LinesCase {
  std::string name;
  double first;
  double last;
  int density;
  std::vector<FineLine> expected;
};
void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class FineLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FineLinesTest, CoverThePicturePixelsInOrder) {
  const LinesCase& c = GetParam();
  const std::vector<FineLine> lines = FineLines(c.first, c.last, c.density);
  ASSERT_EQ(lines.size(), c.expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].index, c.expected[i].index);
    EXPECT_DOUBLE_EQ(lines[i].centre, c.expected[i].centre);
    EXPECT_DOUBLE_EQ(lines[i].width, c.expected[i].width);
  }
}

INSTANTIATE_TEST_SUITE_P(
    FineLines, FineLinesTest,
    ::testing::Values(
        LinesCase{"single_density_is_the_picture_rows",
                  5,
                  7,
                  1,
                  {{5, 5.0, 1.0}, {6, 6.0, 1.0}, {7, 7.0, 1.0}}},
        LinesCase{"double_density_splits_each_row_about_its_centre",
                  5,
                  6,
                  2,
                  {{10, 4.75, 0.5}, {11, 5.25, 0.5}, {12, 5.75, 0.5}, {13, 6.25, 0.5}}},
        LinesCase{"first_row_of_the_picture", 0, 0, 2, {{0, -0.25, 0.5}, {1, 0.25, 0.5}}},
        LinesCase{"last_before_first_is_none", 7, 6, 2, {}}),
    [](const auto& info) { return info.param.name; });

TEST(FineCentre, InvertsTheSplitOfThePictureRows) {
  EXPECT_DOUBLE_EQ(FineCentre(999, 1), 999.0);
  EXPECT_DOUBLE_EQ(FineCentre(1999, 2), 999.25);
  EXPECT_DOUBLE_EQ(FineCentre(1000, 2), 499.75);
}

TEST(FineRowAndColumn, AreWholePixelBlocksAtSingleDensity) {
  const FineLine row{40, 40.0, 1.0};
  EXPECT_EQ(FineRow(row, 3, 9), PixelBlock(3, 40, 9, 40));
  EXPECT_EQ(FineColumn(row, 3, 9), PixelBlock(40, 3, 40, 9));
}

TEST(FineRowAndColumn, AreHalfAPixelAcrossAtDoubleDensity) {
  const FineLine upper{80, 39.75, 0.5};
  EXPECT_EQ(FineRow(upper, 3, 9), QRectF(2.5, 39.5, 7.0, 0.5));
  EXPECT_EQ(FineColumn(upper, 3, 9), QRectF(39.5, 2.5, 0.5, 7.0));
}

class DensityOfTest : public ::testing::TestWithParam<int> {};

TEST_P(DensityOfTest, IsTheDevicePixelRatioOfThePicturePaintedOn) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.setDevicePixelRatio(GetParam());
  const QPainter painter(&picture);
  EXPECT_EQ(DensityOf(painter), GetParam());
}

INSTANTIATE_TEST_SUITE_P(FineLines, DensityOfTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace zav::frames::drawing
