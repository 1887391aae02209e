#include <gtest/gtest.h>
#include <QImage>

#include <array>
#include <string>

#include "engine/run_time_error.h"
#include "frames/frame_holders.h"
#include "frames/frame_table.h"

namespace zav::frames {
namespace {

// Records each window operation together with how much of the table was
// filled when it ran.
class RecordingDisplay : public FrameDisplay<QImage> {
 public:
  explicit RecordingDisplay(const FrameTable<QImage>& table) : table_(table) {}
  void ShowPicture(const QImage& picture) override {
    log += "show(" + std::to_string(picture.cacheKey() == table_[0].cacheKey() ? 0 : -1) + ")@" +
           std::to_string(Filled()) + " ";
    shown = picture;
  }
  void PumpEvents() override { log += "pump@" + std::to_string(Filled()) + " "; }
  int Filled() const {
    int n = 0;
    for (const QImage& entry : table_) {
      n += entry.isNull() ? 0 : 1;
    }
    return n;
  }
  std::string log;
  QImage shown;

 private:
  const FrameTable<QImage>& table_;
};

class FrameTableTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { holders_ = new FrameHolders(FrameHolders::Builtin()); }
  static void TearDownTestSuite() { delete holders_; }
  static FrameHolders* holders_;
};
FrameHolders* FrameTableTest::holders_ = nullptr;

TEST_F(FrameTableTest, LoadFramesShowsFrameZeroFirstThenFillsInOrderWithSeventeenPumps) {
  FrameTable<QImage> Frames;
  RecordingDisplay display(Frames);
  LoadFrames(Frames, *holders_, display);
  std::string expected = "show(0)@1 ";
  for (int filled = 2; filled <= 18; ++filled) {
    expected += "pump@" + std::to_string(filled) + " ";
  }
  EXPECT_EQ(display.log, expected);
}

TEST_F(FrameTableTest, EachEntrySharesItsHoldersPicture) {
  FrameTable<QImage> Frames;
  RecordingDisplay display(Frames);
  LoadFrames(Frames, *holders_, display);
  for (int k = 0; k < engine::FrameCount; ++k) {
    const QImage& holder = holders_->Image(k + 1);
    const QImage& entry = Frames[static_cast<std::size_t>(k)];
    EXPECT_EQ(entry.constBits(), holder.constBits()) << "entry " << k << " is a copy";
    EXPECT_EQ(entry.cacheKey(), holder.cacheKey()) << "entry " << k;
  }
}

TEST_F(FrameTableTest, ShowFrameShowsTheEntryWithoutCopying) {
  FrameTable<QImage> Frames;
  RecordingDisplay display(Frames);
  LoadFrames(Frames, *holders_, display);
  for (const int index : {17, 9, 0, 0}) {
    ShowFrame(Frames, index, display);
    EXPECT_EQ(display.shown.constBits(), holders_->Image(index + 1).constBits());
  }
}

TEST_F(FrameTableTest, ShowFrameOutsideTheTableIsAnErrorAndShowsNothing) {
  FrameTable<QImage> Frames;
  RecordingDisplay display(Frames);
  LoadFrames(Frames, *holders_, display);
  const std::string before = display.log;
  for (const int index : {-1, 18, 1000, -2147483647 - 1}) {
    try {
      ShowFrame(Frames, index, display);
      ADD_FAILURE() << "index " << index << " was shown";
    } catch (const engine::RunTimeError& error) {
      EXPECT_EQ(error.Number(), engine::ErrSubscriptOutOfRange);
    }
  }
  EXPECT_EQ(display.log, before);
}

TEST(LoadFrames, AHolderWithoutAPictureStopsTheLoadingAtItsEntry) {
  PictureFiles files = BuiltinPictureFiles();
  files[5] = files[5].first(300);  // holder Image6, entry 5
  const FrameHolders holders(files);
  FrameTable<QImage> Frames;
  RecordingDisplay display(Frames);
  try {
    LoadFrames(Frames, holders, display);
    FAIL() << "loaded a holder that has no picture";
  } catch (const engine::RunTimeError& error) {
    EXPECT_EQ(error.Number(), engine::ErrInvalidPicture);
  }
  EXPECT_EQ(display.log, "show(0)@1 pump@2 pump@3 pump@4 pump@5 ");
  EXPECT_TRUE(Frames[5].isNull());
}

// The page's pictures are handles to pictures the browser decoded: the
// table takes whatever picture its front end has.
struct NumberedHolders {
  const int& Image(int number) const { return handles.at(static_cast<std::size_t>(number - 1)); }
  std::array<int, engine::FrameCount> handles;
};

class HandleDisplay : public FrameDisplay<int> {
 public:
  void ShowPicture(const int& handle) override { log += std::to_string(handle) + " "; }
  void PumpEvents() override { log += "pump "; }
  std::string log;
};

TEST(FrameTableOfHandles, LoadsAndShowsTheHoldersHandles) {
  NumberedHolders holders{};
  for (int k = 0; k < engine::FrameCount; ++k) {
    holders.handles.at(static_cast<std::size_t>(k)) = 101 + k;
  }
  FrameTable<int> Frames{};
  HandleDisplay display;
  LoadFrames(Frames, holders, display);
  std::string expected = "101 ";
  for (int pump = 1; pump <= 17; ++pump) {
    expected += "pump ";
  }
  EXPECT_EQ(display.log, expected);
  display.log.clear();
  for (const int index : {17, 9, 0}) {
    ShowFrame(Frames, index, display);
  }
  EXPECT_EQ(display.log, "118 110 101 ");
  EXPECT_THROW(ShowFrame(Frames, 18, display), engine::RunTimeError);
}

}  // namespace
}  // namespace zav::frames
