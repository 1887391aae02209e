// Coding pictures as JPEG files: the dpi follows the picture's device pixel
// ratio and the tables the quality asked for; a file that outgrows the
// first output buffer comes out whole, and a picture that libjpeg refuses
// is a C++ error after libjpeg has been left, with nothing left behind (the
// sanitizer build checks for leaks).

#include "frames/drawing/jpeg_encode.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "frames/jpeg_decode.h"
#include "frames/picture_format.h"
#include "tests/frames/jpeg_segments.h"

namespace zav::frames::drawing {
namespace {

// libjpeg's largest side, JPEG_MAX_DIMENSION.
constexpr int JpegLargestSide = 65500;

// A frame-size picture whose upper rows are coloured noise, which codes to
// far more than a frame does, and whose lower rows are a smooth ramp, coded
// after the noise and so after the output has grown.
constexpr int RampFromRow = 300;

QImage NoiseOverRamp() {
  QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> channel(0, 255);
  for (int y = 0; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      const QRgb pixel = y < RampFromRow ? qRgb(channel(random), channel(random), channel(random))
                                         : qRgb(x / 4, 128, 255 - x / 4);
      picture.setPixel(x, y, pixel);
    }
  }
  return picture;
}

struct FormCase {
  std::string name;
  qreal devicePixelRatio;
  int quality;
  int dpi;
  // The first entry of the luminance table: the standard 16 scaled for the
  // quality as libjpeg scales it.
  int firstLuminanceStep;
};
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class FileForm : public ::testing::TestWithParam<FormCase> {};

// The JFIF segment's dpi, the first quantisation table's first entry and
// the frame's size in the file, read back from its segments.
TEST_P(FileForm, DpiAndTablesFollowThePictureAndTheQuality) {
  const FormCase& c = GetParam();
  QImage picture(64, 32, QImage::Format_RGB32);
  picture.fill(QColor(40, 160, 90));
  picture.setDevicePixelRatio(c.devicePixelRatio);
  const std::vector<unsigned char> file = EncodeJpeg(picture, c.quality);
  const JpegLayout layout = ParseJpeg(file);
  ASSERT_EQ(layout.error, "");
  ASSERT_GE(layout.segments.size(), 5U);
  const std::vector<std::uint8_t>& jfif = layout.segments[1].payload;
  ASSERT_EQ(jfif.size(), 14U);
  EXPECT_EQ(jfif[7], 1) << "dots per inch";
  EXPECT_EQ(jfif[8] << 8 | jfif[9], c.dpi) << "across";
  EXPECT_EQ(jfif[10] << 8 | jfif[11], c.dpi) << "down";
  const std::vector<std::uint8_t>& luminance = layout.segments[2].payload;
  ASSERT_GE(luminance.size(), 2U);
  EXPECT_EQ(luminance[1], c.firstLuminanceStep);
  const std::vector<std::uint8_t>& frame = layout.segments[4].payload;
  ASSERT_GE(frame.size(), 5U);
  EXPECT_EQ(frame[1] << 8 | frame[2], 32) << "the picture's own rows";
  EXPECT_EQ(frame[3] << 8 | frame[4], 64) << "the picture's own columns";
}

INSTANTIATE_TEST_SUITE_P(
    EncodeJpeg, FileForm,
    ::testing::Values(FormCase{"ratio_1_is_96_dpi", 1.0, JpegQuality, 96, 8},
                      FormCase{"ratio_2_is_192_dpi", 2.0, JpegQuality, 192, 8},
                      FormCase{"quality_50_keeps_the_standard_table", 1.0, 50, 96, 16},
                      FormCase{"quality_85_divides_finer", 2.0, 85, 192, 5},
                      FormCase{"quality_95_divides_finer_still", 2.0, 95, 192, 2}),
    [](const auto& info) { return info.param.name; });

TEST(EncodeJpeg, CodesAtQuality75UnlessAskedOtherwise) {
  QImage picture(64, 32, QImage::Format_RGB32);
  picture.fill(QColor(40, 160, 90));
  EXPECT_EQ(EncodeJpeg(picture), EncodeJpeg(picture, 75));
  EXPECT_NE(EncodeJpeg(picture), EncodeJpeg(picture, 85));
}

TEST(EncodeJpeg, AFileThatOutgrowsTheFirstBufferComesOutWhole) {
  const QImage picture = NoiseOverRamp();
  const std::vector<unsigned char> file = EncodeJpeg(picture);
  ASSERT_GT(file.size(), 128u * 1024u) << "the output never had to grow";
  std::vector<unsigned char> pixels(PictureBytes);
  JpegDecoder().Decode(file, pixels);
  const QImage decoded(pixels.data(), PictureWidth, PictureHeight, QImage::Format_RGB32);
  int worst = 0;
  for (int y = RampFromRow + 8; y < PictureHeight; ++y) {
    for (int x = 0; x < PictureWidth; ++x) {
      const QRgb a = picture.pixel(x, y);
      const QRgb b = decoded.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  }
  EXPECT_LE(worst, 8) << "the ramp coded after the growth came back wrong";
}

struct RefusedCase {
  std::string name;
  QImage picture;
  std::string libjpegSays;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedPicture : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPicture, IsAnErrorWithLibjpegsMessage) {
  try {
    (void)EncodeJpeg(GetParam().picture);
    FAIL() << "coded a picture libjpeg cannot code";
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("JPEG coding failed: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().libjpegSays), std::string::npos) << message;
  }
}

// After each refusal a good picture still codes to the same bytes.
TEST_P(RefusedPicture, LeavesTheNextCodingAsBefore) {
  QImage good(64, 32, QImage::Format_RGB32);
  good.fill(QColor(40, 160, 90));
  const std::vector<unsigned char> before = EncodeJpeg(good);
  EXPECT_THROW((void)EncodeJpeg(GetParam().picture), std::runtime_error);
  EXPECT_EQ(EncodeJpeg(good), before);
}

INSTANTIATE_TEST_SUITE_P(
    EncodeJpeg, RefusedPicture,
    ::testing::Values(RefusedCase{"empty", QImage(), "Empty JPEG image"},
                      RefusedCase{"zero_width", QImage(0, 16, QImage::Format_RGB32),
                                  "Empty JPEG image"},
                      RefusedCase{"wider_than_libjpeg_allows",
                                  QImage(JpegLargestSide + 1, 1, QImage::Format_RGB32), "65500"},
                      RefusedCase{"taller_than_libjpeg_allows",
                                  QImage(1, JpegLargestSide + 1, QImage::Format_RGB32), "65500"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zav::frames::drawing
