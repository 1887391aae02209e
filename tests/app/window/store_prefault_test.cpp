#include <QImage>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/window/store_prefault.h"

namespace zav::app {
namespace {

constexpr std::size_t Page = 4096;

struct HalfCase {
  const char* name;
  std::size_t offset;  // from a page boundary
  std::size_t size;
  std::size_t firstPage;  // of the half's pages, in pages from the boundary
  std::size_t pages;
};

void PrintTo(const HalfCase& c, std::ostream* out) { *out << c.name; }

const HalfCase HalfCases[] = {
    {"WholePages", 0, 8 * Page, 4, 4},
    {"OddNumberOfPages", 0, 9 * Page, 5, 4},
    {"UnalignedEnds", 100, 8 * Page, 5, 3},
    {"TwoPages", 0, 2 * Page, 1, 1},
    {"TooSmallForAWholePage", 100, Page, 0, 0},
    {"Empty", 0, 0, 0, 0},
};

class SecondHalf : public testing::TestWithParam<HalfCase> {};

TEST_P(SecondHalf, IsTheWholePagesOfTheBlocksSecondHalf) {
  const HalfCase& c = GetParam();
  alignas(Page) static unsigned char memory[12 * Page];
  const std::span<const unsigned char> block(memory + c.offset, c.size);
  const std::span<const unsigned char> half = SecondHalfPages(block, Page);
  EXPECT_EQ(half.size(), c.pages * Page);
  if (c.pages > 0) {
    EXPECT_EQ(half.data(), memory + c.firstPage * Page);
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, SecondHalf, testing::ValuesIn(HalfCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A backing store as the window system shares it with a program: fresh
// shared memory, none of it present until written or prefaulted.
class SharedStore {
 public:
  SharedStore() {
    void* mapped =
        mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) {
      memory_ = static_cast<unsigned char*>(mapped);
    }
  }
  SharedStore(const SharedStore&) = delete;
  SharedStore& operator=(const SharedStore&) = delete;
  ~SharedStore() {
    if (memory_ != nullptr) {
      munmap(memory_, Bytes);
    }
  }

  bool Mapped() const { return memory_ != nullptr; }
  QImage Image() const {
    return {memory_, Width, Height, Width * 4, QImage::Format_RGB32};
  }
  // How many of the pages in [first, first + count) are present.
  std::size_t PresentPages(std::size_t first, std::size_t count) const {
    std::vector<unsigned char> present(count);
    if (mincore(memory_ + first * Page, count * Page, present.data()) != 0) {
      return 0;
    }
    std::size_t n = 0;
    for (const unsigned char page : present) {
      n += page & 1U;
    }
    return n;
  }
  // Gives every page back, as fresh memory again.
  void Forget() const { madvise(memory_, Bytes, MADV_REMOVE); }
  bool AllZero() const {
    for (std::size_t k = 0; k < Bytes; ++k) {
      if (memory_[k] != 0) {
        return false;
      }
    }
    return true;
  }

  static constexpr int Width = 1024;  // one page a row
  static constexpr int Height = 64;
  static constexpr std::size_t Pages = Height;
  static constexpr std::size_t Bytes = Pages * Page;

 private:
  unsigned char* memory_ = nullptr;
};

// The stores below lay one row on each page of 4 KiB.
class StorePrefaultTest : public testing::Test {
 protected:
  void SetUp() override {
    if (sysconf(_SC_PAGESIZE) != static_cast<long>(Page)) {
      GTEST_SKIP() << "pages are not of 4 KiB here";
    }
  }
};

TEST_F(StorePrefaultTest, MakesTheSecondHalfOfANewStorePresentAndWritesNothing) {
  SharedStore store;
  ASSERT_TRUE(store.Mapped());
  const QImage image = store.Image();
  {
    StorePrefault prefault;
    prefault.Paints(&image);
  }  // waits for the prefault
  EXPECT_EQ(store.PresentPages(0, SharedStore::Pages / 2), 0U);
  EXPECT_EQ(store.PresentPages(SharedStore::Pages / 2, SharedStore::Pages / 2),
            SharedStore::Pages / 2);
  EXPECT_TRUE(store.AllZero());
}

// A store the window system has already cleared, as Qt does on Wayland,
// has its pages present: nothing is started for it.
TEST_F(StorePrefaultTest, LeavesAStoreAlreadyWrittenAlone) {
  SharedStore store;
  ASSERT_TRUE(store.Mapped());
  QImage image = store.Image();
  constexpr std::size_t Half = SharedStore::Pages / 2;
  image.scanLine(static_cast<int>(Half))[0] = 0;  // one row a page: the second half's first
  StorePrefault prefault;
  prefault.Paints(&image);
  prefault.Wait();
  EXPECT_EQ(store.PresentPages(Half, Half), 1U);
}

// Only the store last met is left alone: a paint into it again finds its
// pages present already.
TEST_F(StorePrefaultTest, LeavesTheStoreItLastMetAlone) {
  SharedStore first;
  SharedStore second;
  ASSERT_TRUE(first.Mapped() && second.Mapped());
  const QImage firstImage = first.Image();
  const QImage secondImage = second.Image();
  constexpr std::size_t Half = SharedStore::Pages / 2;
  StorePrefault prefault;
  prefault.Paints(&firstImage);
  prefault.Wait();
  first.Forget();
  prefault.Paints(&firstImage);
  prefault.Wait();
  EXPECT_EQ(first.PresentPages(0, SharedStore::Pages), 0U);
  prefault.Paints(&secondImage);
  prefault.Wait();
  EXPECT_EQ(second.PresentPages(Half, Half), Half);
  prefault.Paints(&firstImage);
  prefault.Wait();
  EXPECT_EQ(first.PresentPages(Half, Half), Half);
}

}  // namespace
}  // namespace zav::app
