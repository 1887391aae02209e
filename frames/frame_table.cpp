#include "frames/frame_table.h"

#include <algorithm>

#include "engine/run_time_error.h"

namespace zav::frames {

void LoadFrames(FrameTable& Frames, const FrameHolders& holders, FrameDisplay& display) {
  Frames[0] = holders.Image(1);
  display.ShowPicture(Frames[0]);
  for (int k = 1; k < engine::FrameCount; ++k) {
    Frames[static_cast<std::size_t>(k)] = holders.Image(k + 1);
    display.PumpEvents();
  }
}

void RefillFrames(FrameTable& Frames, const FrameHolders& holders) {
  const auto pictures = holders.Images();
  std::copy(pictures.begin(), pictures.end(), Frames.begin());
}

void ShowFrame(const FrameTable& Frames, int index, FrameDisplay& display) {
  if (index < 0 || index >= engine::FrameCount) {
    throw engine::SubscriptOutOfRange();
  }
  display.ShowPicture(Frames[static_cast<std::size_t>(index)]);
}

}  // namespace zav::frames
