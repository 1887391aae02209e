// Every built-in picture is a baseline JFIF file of one fixed form: the
// segments in a fixed order, 4:2:0, and for its set the size, the dpi and
// the tables of its quality: 1000 x 370 at 96 dpi and quality 75, or
// 2000 x 740 at 192 dpi and the higher quality of the finer set.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>

#include "frames/builtin_pictures.h"
#include "frames/drawing/jpeg_encode.h"
#include "frames/picture_format.h"
#include "tests/frames/jpeg_segments.h"

namespace zav::frames {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The example tables of the JPEG standard, in natural (row) order.
constexpr std::array<int, 64> LuminanceTable = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> ChrominanceTable = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
constexpr std::array<int, 64> ZigzagToNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// libjpeg's percentage for a quality of 50 or more.
int QualityScale(int quality) { return 200 - 2 * quality; }

// DQT payload: precision 0 (8-bit), the table id, 64 entries in zigzag order,
// each scaled for the quality.
Bytes Dqt(int id, const std::array<int, 64>& table, int quality) {
  Bytes payload{static_cast<std::uint8_t>(id)};
  for (const int natural : ZigzagToNatural) {
    const int scaled =
        (table[static_cast<std::size_t>(natural)] * QualityScale(quality) + 50) / 100;
    payload.push_back(static_cast<std::uint8_t>(std::clamp(scaled, 1, 255)));
  }
  return payload;
}

// The code-length counts of the typical Huffman tables; with the number of
// values they fix each table's codes.
struct HuffmanTable {
  std::uint8_t classAndId;
  std::array<int, 16> counts;
  Bytes firstValues;
};

const HuffmanTable TypicalTables[] = {
    {0x00,
     {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {0x10,
     {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
     {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06}},
    {0x01,
     {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {0x11,
     {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
     {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41}},
};

void ExpectTypicalHuffmanTable(const Bytes& payload, const HuffmanTable& table) {
  ASSERT_GE(payload.size(), 17U);
  EXPECT_EQ(payload[0], table.classAndId);
  int values = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(payload[1 + i], table.counts[i]) << "codes of length " << i + 1;
    values += table.counts[i];
  }
  ASSERT_EQ(payload.size(), 17U + static_cast<std::size_t>(values));
  EXPECT_EQ(Bytes(payload.begin() + 17, payload.begin() + 17 + 12), table.firstValues);
}

// The form of one set's files.
struct SetForm {
  int density;
  int width;
  int height;
  int dpi;
  int quality;
};

void PrintTo(const SetForm& form, std::ostream* out) { *out << form.density << "x"; }

const SetForm SingleDensityForm{SingleDensity, 1000, 370, 96, drawing::JpegQuality};
const SetForm DoubleDensityForm{DoubleDensity, 2000, 740, 192, drawing::DoubleDensityJpegQuality};

std::uint8_t High(int v) { return static_cast<std::uint8_t>(v >> 8); }
std::uint8_t Low(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

Bytes Jfif(const SetForm& form) {
  return {'J',
          'F',
          'I',
          'F',
          0,
          1,
          1,
          /*dpi*/ 1,
          High(form.dpi),
          Low(form.dpi),
          High(form.dpi),
          Low(form.dpi),
          /*thumbnail*/ 0,
          0};
}

Bytes Sof0(const SetForm& form) {
  return {8,
          High(form.height),
          Low(form.height),
          High(form.width),
          Low(form.width),
          3,
          1,
          0x22,
          0,
          2,
          0x11,
          1,
          3,
          0x11,
          1};
}

const Bytes Sos = {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};

class BuiltinFileForm : public testing::TestWithParam<std::tuple<int, SetForm>> {};

TEST_P(BuiltinFileForm, IsBaselineJfifOfTheFixedForm) {
  const auto& [holder, form] = GetParam();
  const JpegLayout layout = ParseJpeg(BuiltinPictureFile(holder, form.density));
  ASSERT_EQ(layout.error, "");
  const std::vector<std::uint8_t> expectedOrder = {0xD8, 0xE0, 0xDB, 0xDB, 0xC0, 0xC4,
                                                   0xC4, 0xC4, 0xC4, 0xDA, 0xD9};
  std::vector<std::uint8_t> order;
  for (const JpegSegment& segment : layout.segments) {
    order.push_back(segment.marker);
  }
  ASSERT_EQ(order, expectedOrder);
  EXPECT_EQ(layout.segments[1].payload, Jfif(form));
  EXPECT_EQ(layout.segments[2].payload, Dqt(0, LuminanceTable, form.quality));
  EXPECT_EQ(layout.segments[3].payload, Dqt(1, ChrominanceTable, form.quality));
  EXPECT_EQ(layout.segments[4].payload, Sof0(form));
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectTypicalHuffmanTable(layout.segments[5 + i].payload, TypicalTables[i]);
  }
  EXPECT_EQ(layout.segments[9].payload, Sos);
  EXPECT_GT(layout.entropyData.size(), 1000U);
  EXPECT_EQ(layout.bytesAfterEoi, 0U);
  for (std::size_t i = 0; i + 1 < layout.entropyData.size(); ++i) {
    if (layout.entropyData[i] == 0xFF) {
      ASSERT_EQ(layout.entropyData[i + 1], 0x00) << "restart or other marker at " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Holders, BuiltinFileForm,
                         testing::Combine(testing::Range(1, 19),
                                          testing::Values(SingleDensityForm, DoubleDensityForm)),
                         [](const auto& info) {
                           return "Image" + std::to_string(std::get<0>(info.param)) + "_at_" +
                                  std::to_string(std::get<1>(info.param).density) + "x";
                         });

// The quality of the finer set is chosen to keep it within 2.5 MB.
TEST(BuiltinPictureFile, TheSetAtTwiceTheDensityStaysWithin2Point5MB) {
  std::size_t bytes = 0;
  for (int holder = 1; holder <= 18; ++holder) {
    bytes += BuiltinPictureFile(holder, DoubleDensity).size();
  }
  EXPECT_LE(bytes, 2'500'000U);
}

TEST(BuiltinPictureFile, OnlyHolders1To18AtDensities1And2HaveFiles) {
  for (const int density : {SingleDensity, DoubleDensity}) {
    SCOPED_TRACE(density);
    EXPECT_TRUE(BuiltinPictureFile(0, density).empty());
    EXPECT_TRUE(BuiltinPictureFile(19, density).empty());
    EXPECT_FALSE(BuiltinPictureFile(1, density).empty());
    EXPECT_NE(BuiltinPictureFile(1, density).data(), BuiltinPictureFile(18, density).data());
  }
  EXPECT_TRUE(BuiltinPictureFile(1, 3).empty());
  EXPECT_TRUE(BuiltinPictureFile(1, 0).empty());
  EXPECT_NE(BuiltinPictureFile(1, SingleDensity).data(),
            BuiltinPictureFile(1, DoubleDensity).data());
}

}  // namespace
}  // namespace zav::frames
