#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <set>

#include "frames/frame_holders.h"
#include "frames/picture_format.h"

namespace zav::bench {

// A row through the engine's axis tells a frame from the background, and
// the frames from one another.
inline constexpr int ProbeRow = 205;

// The picture's probe row within the program's client area at `client`,
// in device pixels of a screen of the given scale (1 or 2).
QRect ProbeRowOf(QPoint client, int scale = 1);

using FrameRowHashes = std::set<std::uint64_t>;

// The colour hash of one picture row of 32-bit pixels, blue first, of the
// given width.
std::uint64_t RowHash(const std::uint8_t* row, int width = frames::PictureWidth);

// The probe row of each of the eighteen frames, at the holders' density.
FrameRowHashes FrameRows(const frames::FrameHolders& holders);

}  // namespace zav::bench
