#pragma once

#include <array>
#include <span>

#include "engine/motion_state.h"
#include "web/page_picture.h"

namespace zav::web {

// The frame holders Image1 to Image18 of one density in the page: the
// browser decodes each picture once, the first one first, when it is first
// asked for or when the page sets the set decoding.
class PageHolders {
 public:
  explicit PageHolders(int density) : density_(density) {}

  // The picture of holder Image(number), number 1..18, waiting for its
  // decoding. Throws RunTimeError: subscript out of range for a number
  // outside 1..18, invalid picture if its file does not decode.
  const PagePicture& Image(int number) const;
  // All eighteen, holder Image1 first; waits as Image does.
  std::span<const PagePicture, engine::FrameCount> Images() const;
  int Density() const { return density_; }

 private:
  int density_;
  // Handles are asked for once and kept: a holder's picture never changes.
  mutable std::array<PagePicture, engine::FrameCount> pictures_{};
};

}  // namespace zav::web
