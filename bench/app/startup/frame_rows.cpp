#include "bench/app/startup/frame_rows.h"

#include "app/window_layout.h"
#include "bench/app/screen_watch/colour_hash.h"
#include "frames/picture_format.h"

namespace zav::bench {

QRect ProbeRowOf(QPoint client) {
  return {client + QPoint(app::InnerLeft, app::InnerTop + ProbeRow),
          QSize(frames::PictureWidth, 1)};
}

std::uint64_t RowHash(const std::uint8_t* row) {
  return ColourHash(row, frames::PictureWidth, 1, frames::PictureStride);
}

FrameRowHashes FrameRows(const frames::FrameHolders& holders) {
  FrameRowHashes hashes;
  for (int number = 1; number <= 18; ++number) {
    hashes.insert(RowHash(holders.Image(number).constScanLine(ProbeRow)));
  }
  return hashes;
}

}  // namespace zav::bench
