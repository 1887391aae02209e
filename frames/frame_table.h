#pragma once

#include <QImage>

#include <array>

#include "engine/motion_state.h"
#include "frames/frame_display.h"
#include "frames/frame_holders.h"

namespace zav::frames {

// Frames(k) shares the picture of holder Image(k + 1); an entry is empty (a
// null image) until LoadFrames sets it.
using FrameTable = std::array<QImage, engine::FrameCount>;

// Sets Frames(0), shows it, then sets entries 1..17 in order with one
// event-pump pass after each: seventeen passes in all.
void LoadFrames(FrameTable& Frames, const FrameHolders& holders, FrameDisplay& display);

// Sets every entry at once to the pictures of `holders`, without showing
// or waiting: for holders whose pictures are all decoded (Done), when the
// screen's density changes and the other set takes over.
void RefillFrames(FrameTable& Frames, const FrameHolders& holders);

// Shows Frames(index). An index outside 0..17 throws RunTimeError
// (subscript out of range) and shows nothing.
void ShowFrame(const FrameTable& Frames, int index, FrameDisplay& display);

}  // namespace zav::frames
