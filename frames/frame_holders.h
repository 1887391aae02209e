#pragma once

#include <QImage>

#include <array>
#include <memory>
#include <span>

#include "engine/motion_state.h"

namespace zav::frames {

using PictureFiles = std::array<std::span<const unsigned char>, engine::FrameCount>;

// The frame holders Image1 to Image18: each owns its decoded picture for the
// whole run. All eighteen are decoded once, into one block allocated once,
// and the images wrap that block without a copy.
class FrameHolders {
 public:
  // Throws RunTimeError (invalid picture) if any file fails to decode.
  explicit FrameHolders(const PictureFiles& files);
  static FrameHolders Builtin();

  // The picture of holder Image(number), number 1..18.
  const QImage& Image(int number) const;
  // All eighteen, holder Image1 first.
  std::span<const QImage, engine::FrameCount> Images() const { return images_; }

 private:
  struct BlockDeleter {
    void operator()(unsigned char* block) const;
  };
  std::unique_ptr<unsigned char, BlockDeleter> block_;
  std::array<QImage, engine::FrameCount> images_;
};

// The built-in files of holders Image1 to Image18, in that order.
PictureFiles BuiltinPictureFiles();

}  // namespace zav::frames
