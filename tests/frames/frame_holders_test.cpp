#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "engine/run_time_error.h"
#include "frames/drawing/jpeg_encode.h"
#include "frames/frame_holders.h"
#include "frames/jpeg_decode.h"

namespace zav::frames {
namespace {

TEST(FrameHolders, DecodesEachBuiltinPictureOnceIntoOneBlock) {
  const FrameHolders holders = FrameHolders::Builtin();
  const uchar* first = holders.Image(1).constBits();
  for (int number = 1; number <= engine::FrameCount; ++number) {
    const QImage& image = holders.Image(number);
    SCOPED_TRACE(number);
    EXPECT_EQ(image.size(), QSize(PictureWidth, PictureHeight));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.constBits(), first + static_cast<std::size_t>(number - 1) * PictureBytes);
    if (number > 1) {
      EXPECT_NE(image, holders.Image(number - 1)) << "two holders show the same crank angle";
    }
  }
}

TEST(FrameHolders, HolderNumbersOutsideTheSetAreRefused) {
  const FrameHolders holders = FrameHolders::Builtin();
  for (const int number : {0, 19, -1}) {
    try {
      (void)holders.Image(number);
      FAIL() << "holder " << number << " was handed out";
    } catch (const engine::RunTimeError& error) {
      EXPECT_EQ(error.Number(), engine::ErrSubscriptOutOfRange) << number;
    }
  }
}

// The built-in files with holder Image6's cut short.
PictureFiles FilesWithSixthCutShort() {
  PictureFiles files = BuiltinPictureFiles();
  files[5] = files[5].first(300);
  return files;
}

TEST(FrameHolders, APictureThatDoesNotDecodeIsAnErrorOfItsHolderAlone) {
  const FrameHolders reference = FrameHolders::Builtin();
  const FrameHolders holders(FilesWithSixthCutShort());
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      (void)holders.Image(6);
      FAIL() << "a cut-short picture was handed out";
    } catch (const engine::RunTimeError& error) {
      EXPECT_EQ(error.Number(), engine::ErrInvalidPicture);
    }
  }
  for (const int number : {1, 5, 7, 18}) {
    EXPECT_EQ(holders.Image(number), reference.Image(number)) << "holder " << number;
  }
  EXPECT_THROW((void)holders.Images(), engine::RunTimeError);
}

TEST(FrameHolders, MovedWhileDecodingTheyKeepTheirPictures) {
  const FrameHolders reference = FrameHolders::Builtin();
  FrameHolders decoding = FrameHolders::Builtin();
  const FrameHolders moved = std::move(decoding);
  for (int number = 1; number <= engine::FrameCount; ++number) {
    EXPECT_EQ(moved.Image(number), reference.Image(number)) << "holder " << number;
  }
}

TEST(FrameHolders, HeldBackTheRestDecodesOnlyOnceAskedFor) {
  const FrameHolders reference = FrameHolders::Builtin();
  const FrameHolders holders = FrameHolders::Builtin(SingleDensity, RestOfPictures::WhenAsked);
  EXPECT_EQ(holders.Image(1), reference.Image(1));
  // Held back, the decoding comes to a stop; were it not, it would end:
  // either way the wait ends, however slow the machine.
  while (!holders.Holding() && holders.Finished() < engine::FrameCount) {
    std::this_thread::yield();
  }
  EXPECT_TRUE(holders.Holding()) << "the decoding went on unasked";
  EXPECT_EQ(holders.Finished(), 1) << "a picture after the first decoded before it was asked for";
  EXPECT_EQ(holders.Image(2), reference.Image(2));
  const auto pictures = holders.Images();
  EXPECT_FALSE(holders.Holding());
  EXPECT_TRUE(holders.Done());
  for (int number = 1; number <= engine::FrameCount; ++number) {
    EXPECT_EQ(pictures[static_cast<std::size_t>(number - 1)], reference.Image(number))
        << "holder " << number;
  }
}

// Whoever asks for a picture that waits is not left waiting with it, nor
// are the holders when they go.
TEST(FrameHolders, HeldBackPicturesAreDecodedWhenAskedForOrLetGo) {
  const FrameHolders reference = FrameHolders::Builtin();
  for (const int number : {2, 18}) {
    const FrameHolders holders = FrameHolders::Builtin(SingleDensity, RestOfPictures::WhenAsked);
    EXPECT_EQ(holders.Image(number), reference.Image(number)) << "holder " << number;
  }
  const FrameHolders all = FrameHolders::Builtin(SingleDensity, RestOfPictures::WhenAsked);
  EXPECT_EQ(all.Images()[17], reference.Image(18));
  { const FrameHolders unasked = FrameHolders::Builtin(SingleDensity, RestOfPictures::WhenAsked); }
  FrameHolders moved = FrameHolders::Builtin(SingleDensity, RestOfPictures::WhenAsked);
  const FrameHolders kept = std::move(moved);
  EXPECT_EQ(kept.Image(7), reference.Image(7));
}

// The threads of this process that decode pictures, by the name they give
// themselves.
long DecodingThreads() {
  long count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name == "zav-decode" ? 1 : 0;
  }
  return count;
}

// Waits until `count` decoding threads are left; false if more are after
// 20 s, which only a failing test waits out.
bool DecodingThreadsEndUntil(long count) {
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (DecodingThreads() > count && std::chrono::steady_clock::now() < bound) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return DecodingThreads() == count;
}

// The most memory this process has had resident since the last
// ResetPeakResidentMemory, in kB.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

void ResetPeakResidentMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct DropCase {
  const char* name;
  std::function<void(std::optional<FrameHolders>&)> drop;
  long threadsLeft;  // of the holders that take their place
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DroppedWhileDecoding : public testing::TestWithParam<DropCase> {};

// Holders that go while pictures wait to be decoded decode none of them,
// and neither they nor their threads wait for it: the pixels they would
// have filled are never touched. Waiting for the decoding to end would
// fill the whole set at twice the density, some 100 MB.
TEST_P(DroppedWhileDecoding, DecodesNoFurtherPicture) {
  // Those of the holders of other tests finish their pictures first.
  ASSERT_TRUE(DecodingThreadsEndUntil(0));
  std::optional<FrameHolders> holders =
      FrameHolders::Builtin(DoubleDensity, RestOfPictures::WhenAsked);
  (void)holders->Image(1);
  while (!holders->Holding()) {
    std::this_thread::yield();
  }
  ResetPeakResidentMemory();
  const long residentKb = PeakResidentKb();
  GetParam().drop(holders);
  EXPECT_TRUE(DecodingThreadsEndUntil(GetParam().threadsLeft))
      << "the decoding threads did not end";
  constexpr long PictureKb = static_cast<long>(PictureBytesAt(DoubleDensity) / 1024);
  EXPECT_LT(PeakResidentKb() - residentKb, 3 * PictureKb)
      << "pictures were decoded after the holders went";
}

INSTANTIATE_TEST_SUITE_P(
    Holders, DroppedWhileDecoding,
    testing::Values(DropCase{"destroyed",
                             [](std::optional<FrameHolders>& holders) { holders.reset(); }, 0},
                    // The holders that take their place hold back all but their first,
                    // at the density of a third of the pixels. Once both of their
                    // threads hold, the number of decoding threads only falls.
                    DropCase{"assigned_over",
                             [](std::optional<FrameHolders>& holders) {
                               *holders =
                                   FrameHolders::Builtin(SingleDensity, RestOfPictures::WhenAsked);
                               while (!holders->Holding()) {
                                 std::this_thread::yield();
                               }
                             },
                             2}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the system runs out, the holders raise the program's own error,
// which its one report shows, not one that would end it unreported.
TEST(FrameHolders, NoMemoryOrThreadForTheDecodingIsOutOfMemory) {
  // Held back, the thread already started is not left waiting either.
  for (const RestOfPictures rest : {RestOfPictures::AtOnce, RestOfPictures::WhenAsked}) {
    for (const InjectedFault fault : {InjectedFault::NoBlock, InjectedFault::NoThread}) {
      try {
        const FrameHolders holders(BuiltinPictureFiles(), SingleDensity, rest, fault);
        ADD_FAILURE() << "holders made without "
                      << (fault == InjectedFault::NoBlock ? "memory" : "a thread");
      } catch (const engine::RunTimeError& error) {
        EXPECT_EQ(error.Number(), engine::ErrOutOfMemory) << error.what();
      }
    }
  }
}

TEST(FrameHolders, NoDecoderIsOutOfMemoryOfEveryHolder) {
  const FrameHolders holders(BuiltinPictureFiles(), SingleDensity, RestOfPictures::AtOnce,
                             InjectedFault::NoDecoder);
  for (int number = 1; number <= engine::FrameCount; ++number) {
    try {
      (void)holders.Image(number);
      ADD_FAILURE() << "holder " << number << " was handed out";
    } catch (const engine::RunTimeError& error) {
      EXPECT_EQ(error.Number(), engine::ErrOutOfMemory) << "holder " << number;
    }
  }
  EXPECT_TRUE(holders.Done());
  EXPECT_THROW((void)holders.Images(), engine::RunTimeError);
}

std::vector<unsigned char> PictureFile(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  return drawing::EncodeJpeg(picture);
}

struct DamagedCase {
  const char* name;
  std::vector<unsigned char> file;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

std::vector<DamagedCase> DamagedCases() {
  const std::vector<unsigned char> good = PictureFile(PictureWidth, PictureHeight);
  std::vector<unsigned char> corrupt = good;
  std::fill(corrupt.begin() + 700, corrupt.end() - 2, 0xFF);
  return {
      {"empty", {}},
      {"not_a_jpeg", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
      {"header_only", {good.begin(), good.begin() + 200}},
      {"truncated_data",
       {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"corrupt_data", corrupt},
      {"other_size", PictureFile(10, 10)},
  };
}

class DamagedPicture : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPicture, IsAnInvalidPictureErrorAndNoWriteBeyondTheBuffer) {
  // A guard zone after the picture shows any write past its end.
  std::vector<unsigned char> pixels(PictureBytes + 4096, 0xA5);
  JpegDecoder decoder;
  try {
    decoder.Decode(GetParam().file, {pixels.data(), PictureBytes});
    FAIL() << "decoded a damaged picture";
  } catch (const engine::RunTimeError& error) {
    EXPECT_EQ(error.Number(), engine::ErrInvalidPicture);
    EXPECT_NE(std::string(error.what()), "");
  }
  for (std::size_t i = PictureBytes; i < pixels.size(); ++i) {
    ASSERT_EQ(pixels[i], 0xA5) << "written at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPicture, testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegDecoder, DecodesAGoodPictureAfterADamagedOne) {
  JpegDecoder decoder;
  std::vector<unsigned char> pixels(PictureBytes);
  const std::vector<unsigned char> good = PictureFile(PictureWidth, PictureHeight);
  EXPECT_THROW(decoder.Decode({good.data(), 300}, pixels), engine::RunTimeError);
  decoder.Decode(good, pixels);
  const QImage image(pixels.data(), PictureWidth, PictureHeight, QImage::Format_RGB32);
  EXPECT_NEAR(qGreen(image.pixel(500, 185)), QColor(Qt::darkGreen).green(), 2);
  EXPECT_EQ(qAlpha(image.pixel(999, 369)), 255);
}

}  // namespace
}  // namespace zav::frames
