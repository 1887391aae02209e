#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frames/changing_part.h"
#include "frames/frame_holders.h"

namespace zav::frames {
namespace {

constexpr QSize Size(8, 6);

// A picture of the fixture's size, grey but for the given red pixels.
QImage Picture(const std::vector<QPoint>& red) {
  QImage picture(Size, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  for (const QPoint& at : red) {
    picture.setPixel(at, qRgb(255, 0, 0));
  }
  return picture;
}

struct PartCase {
  const char* name;
  std::vector<std::vector<QPoint>> redPixels;  // one list per picture
  QRect part;
};
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

const PartCase PartCases[] = {
    {"all_equal", {{}, {}, {}}, QRect()},
    {"one_picture", {{{3, 2}}}, QRect()},
    {"one_pixel_in_one_picture", {{}, {}, {{3, 2}}}, QRect(3, 2, 1, 1)},
    {"the_first_picture_differs", {{{3, 2}}, {}, {}}, QRect(3, 2, 1, 1)},
    {"pixels_in_different_pictures", {{}, {{1, 4}}, {{6, 1}}}, QRect(QPoint(1, 1), QPoint(6, 4))},
    {"both_ends_of_one_row", {{}, {{0, 3}, {7, 3}}}, QRect(0, 3, 8, 1)},
    {"opposite_corners", {{}, {{0, 0}}, {{7, 5}}}, QRect(QPoint(0, 0), QPoint(7, 5))},
    {"equal_to_each_other_not_to_the_first", {{}, {{2, 2}}, {{2, 2}}}, QRect(2, 2, 1, 1)},
};

class ChangingParts : public testing::TestWithParam<PartCase> {};

TEST_P(ChangingParts, IsTheSmallestRectangleHoldingEveryDifference) {
  std::vector<QImage> pictures;
  for (const std::vector<QPoint>& red : GetParam().redPixels) {
    pictures.push_back(Picture(red));
  }
  EXPECT_EQ(ChangingPart(pictures), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ChangingParts, testing::ValuesIn(PartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures of twice the density cover the same logical pixels with four
// pixels each: the part is the logical pixels that hold the differences.
TEST(ChangingPart, AtTwiceTheDensityIsInLogicalPixels) {
  const auto doubled = [](const std::vector<QPoint>& red) {
    QImage picture = Picture(red);
    picture.setDevicePixelRatio(2);
    return picture;
  };
  const std::vector<std::pair<std::vector<QPoint>, QRect>> cases = {
      {{{5, 3}}, QRect(2, 1, 1, 1)},
      {{{4, 2}, {5, 3}}, QRect(2, 1, 1, 1)},
      {{{3, 2}, {4, 2}}, QRect(1, 1, 2, 1)},
      {{{0, 0}, {7, 5}}, QRect(QPoint(0, 0), QPoint(3, 2))},
  };
  for (const auto& [red, part] : cases) {
    const std::vector<QImage> pictures = {doubled({}), doubled(red)};
    EXPECT_EQ(ChangingPart(pictures), part)
        << "first red pixel " << red.front().x() << "," << red.front().y();
  }
}

TEST(ChangingPart, APictureOfAnotherSizeOrFormatDiffersEverywhere) {
  const std::vector<std::pair<const char*, QImage>> others = {
      {"larger", QImage(QSize(9, 6), QImage::Format_RGB32)},
      {"other format", Picture({}).convertToFormat(QImage::Format_RGB888)},
  };
  for (const auto& [name, other] : others) {
    SCOPED_TRACE(name);
    const std::vector<QImage> pictures = {Picture({}), other};
    EXPECT_EQ(ChangingPart(pictures), QRect(QPoint(0, 0), other.size()));
  }
}

// The built-in frames differ only where the engine moves, and nowhere
// outside the part: a repaint of the part alone leaves no stale pixel.
TEST(ChangingPart, BuiltinFramesAreEqualOutsideIt) {
  const FrameHolders holders = FrameHolders::Builtin();
  const QRect part = ChangingPart(holders.Images());
  ASSERT_FALSE(part.isNull());
  const QImage& first = holders.Image(1);
  EXPECT_LT(part.width() * part.height(), first.width() * first.height() * 3 / 4);
  for (const QImage& picture : holders.Images()) {
    for (int row = 0; row < first.height(); ++row) {
      for (int column = 0; column < first.width(); ++column) {
        if (!part.contains(column, row) && picture.pixel(column, row) != first.pixel(column, row)) {
          FAIL() << "differs at " << column << "," << row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zav::frames
