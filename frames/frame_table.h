#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>

#include "engine/motion_state.h"
#include "engine/run_time_error.h"
#include "frames/frame_display.h"

// The frame table knows no front end: the picture type is the front end's
// (a QImage on the desktop, a handle to a decoded browser image in the page),
// a value that shares its pixels when it is copied.
namespace zav::frames {

// Frames(k) shares the picture of holder Image(k + 1); an entry is empty (a
// default-made picture) until LoadFrames sets it.
template <class Picture>
using FrameTable = std::array<Picture, engine::FrameCount>;

// The frame holders Image1 to Image18 as the table reads them: Image(number),
// number 1..18, is the holder's picture, and throws RunTimeError where the
// holder has none.
template <class Holders, class Picture>
concept PictureHolders = requires(const Holders& holders, int number) {
  { holders.Image(number) } -> std::convertible_to<const Picture&>;
};

// Sets Frames(0), shows it, then sets entries 1..17 in order with one
// event-pump pass after each: seventeen passes in all.
template <class Picture, PictureHolders<Picture> Holders>
void LoadFrames(FrameTable<Picture>& Frames, const Holders& holders,
                FrameDisplay<Picture>& display) {
  Frames[0] = holders.Image(1);
  display.ShowPicture(Frames[0]);
  for (int k = 1; k < engine::FrameCount; ++k) {
    Frames[static_cast<std::size_t>(k)] = holders.Image(k + 1);
    display.PumpEvents();
  }
}

// Sets every entry at once to the pictures of `holders` (their Images(), all
// eighteen, holder Image1 first), without showing or waiting: for holders
// whose pictures are all decoded, when the screen's density changes and the
// other set takes over.
template <class Picture, class Holders>
void RefillFrames(FrameTable<Picture>& Frames, const Holders& holders) {
  const auto pictures = holders.Images();
  std::copy(pictures.begin(), pictures.end(), Frames.begin());
}

// Shows Frames(index). An index outside 0..17 throws RunTimeError
// (subscript out of range) and shows nothing.
template <class Picture>
void ShowFrame(const FrameTable<Picture>& Frames, int index, FrameDisplay<Picture>& display) {
  if (index < 0 || index >= engine::FrameCount) {
    throw engine::SubscriptOutOfRange();
  }
  display.ShowPicture(Frames[static_cast<std::size_t>(index)]);
}

}  // namespace zav::frames
