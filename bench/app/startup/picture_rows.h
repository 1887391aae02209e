#pragma once

#include <QImage>

#include <cstdint>
#include <set>
#include <vector>

#include "frames/frame_holders.h"

namespace zav::bench {

// A row through the engine's axis tells a frame from the background, and
// the frames from one another.
inline constexpr int ProbeRow = 205;

// One row of 32-bit pixels, blue first, as the screen gives them.
using PixelRow = std::vector<std::uint8_t>;

// The probe row of each picture a program may show first, at one density.
// A viewer that decodes with rounding of its own shows a row a few colour
// levels off: `tolerance` is how far a row read from the screen may then
// stray from one of them, as a mean over its colour levels; 0 asks for
// one of them exactly.
struct PictureRows {
  std::vector<PixelRow> rows;
  double tolerance = 0;

  // Whether `row`, of the rows' width, shows one of the pictures.
  bool Matches(const std::uint8_t* row) const;
  // The rows' colour hashes (see ColourHash), which is all the Wayland
  // watch reports of a row.
  std::set<std::uint64_t> Hashes() const;
  int Width() const;  // in pixels
};

// The probe row of a picture of the given density.
PixelRow ProbeRowOf(const QImage& picture, int density = 1);

// The probe row of each of the holders' eighteen pictures, exactly.
PictureRows FrameRows(const frames::FrameHolders& holders);

}  // namespace zav::bench
