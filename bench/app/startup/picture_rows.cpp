#include "bench/app/startup/picture_rows.h"

#include <algorithm>
#include <cstdlib>

#include "bench/app/screen_watch/colour_hash.h"
#include "frames/picture_format.h"

namespace zav::bench {
namespace {

// The mean difference of the blue, green and red levels of two rows; the
// fourth byte, which the screen need not fill, is left out.
double MeanDifference(const std::uint8_t* row, const PixelRow& reference) {
  long total = 0;
  for (std::size_t pixel = 0; pixel < reference.size(); pixel += 4) {
    for (std::size_t colour = 0; colour < 3; ++colour) {
      total += std::abs(row[pixel + colour] - reference[pixel + colour]);
    }
  }
  // Three colour levels in each four bytes.
  return static_cast<double>(total) / (static_cast<double>(reference.size()) * 3.0 / 4.0);
}

}  // namespace

bool PictureRows::Matches(const std::uint8_t* row) const {
  return std::ranges::any_of(
      rows, [&](const PixelRow& reference) { return MeanDifference(row, reference) <= tolerance; });
}

std::set<std::uint64_t> PictureRows::Hashes() const {
  std::set<std::uint64_t> hashes;
  for (const PixelRow& row : rows) {
    const auto width = static_cast<std::uint32_t>(row.size() / 4);
    hashes.insert(ColourHash(row.data(), width, 1, static_cast<std::uint32_t>(row.size())));
  }
  return hashes;
}

int PictureRows::Width() const {
  return rows.empty() ? 0 : static_cast<int>(rows.front().size() / 4);
}

PixelRow ProbeRowOf(const QImage& picture, int density) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  const std::uint8_t* row = pixels.constScanLine(ProbeRow * density);
  return {row, row + static_cast<std::size_t>(pixels.width()) * frames::PictureBytesPerPixel};
}

PictureRows FrameRows(const frames::FrameHolders& holders) {
  PictureRows frames;
  for (const QImage& picture : holders.Images()) {
    frames.rows.push_back(ProbeRowOf(picture, holders.Density()));
  }
  return frames;
}

}  // namespace zav::bench
