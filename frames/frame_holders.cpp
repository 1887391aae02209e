#include "frames/frame_holders.h"

#include <sys/mman.h>

#include <cstdlib>
#include <future>
#include <new>

#include "frames/builtin_pictures.h"
#include "frames/jpeg_decode.h"

namespace zav::frames {
namespace {

// Huge pages halve the page faults of the first touch of the pixels.
constexpr std::size_t HugePage = std::size_t{2} << 20U;
constexpr std::size_t DecodingThreads = 2;

unsigned char* AllocateBlock(std::size_t bytes) {
  const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
  void* block = std::aligned_alloc(HugePage, rounded);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  // Only advice: the pictures are the same without it.
  madvise(block, rounded, MADV_HUGEPAGE);
  return static_cast<unsigned char*>(block);
}

}  // namespace

void FrameHolders::BlockDeleter::operator()(unsigned char* block) const {
  std::free(block);
}

FrameHolders::FrameHolders(const PictureFiles& files)
    : block_(AllocateBlock(PictureBytes * engine::FrameCount)) {
  // Two decoders take every other picture each: the start waits for the
  // slower half only. Both are done before the constructor returns, and an
  // error in either is raised here.
  auto decodeEvery = [this, &files](std::size_t first) {
    JpegDecoder decoder;
    for (std::size_t k = first; k < files.size(); k += DecodingThreads) {
      decoder.Decode(files[k], {block_.get() + k * PictureBytes, PictureBytes});
    }
  };
  std::future<void> other = std::async(std::launch::async, decodeEvery, 1);
  decodeEvery(0);
  other.get();
  for (std::size_t k = 0; k < images_.size(); ++k) {
    images_[k] = QImage(block_.get() + k * PictureBytes, PictureWidth, PictureHeight,
                        static_cast<qsizetype>(PictureStride), QImage::Format_RGB32);
  }
}

FrameHolders FrameHolders::Builtin() { return FrameHolders(BuiltinPictureFiles()); }

const QImage& FrameHolders::Image(int number) const {
  return images_.at(static_cast<std::size_t>(number - 1));
}

PictureFiles BuiltinPictureFiles() {
  PictureFiles files;
  for (int k = 0; k < engine::FrameCount; ++k) {
    files[static_cast<std::size_t>(k)] = BuiltinPictureFile(k + 1);
  }
  return files;
}

}  // namespace zav::frames
