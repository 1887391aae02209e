#include "bench/app/startup/frame_rows.h"

#include "bench/app/screen_watch/colour_hash.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"

namespace zav::bench {

QRect ProbeRowOf(QPoint client, int scale) {
  return {client + QPoint(layout::InnerLeft, layout::InnerTop + ProbeRow) * scale,
          QSize(frames::PictureWidthAt(scale), 1)};
}

std::uint64_t RowHash(const std::uint8_t* row, int width) {
  return ColourHash(row, width, 1, static_cast<std::size_t>(width) * frames::PictureBytesPerPixel);
}

FrameRowHashes FrameRows(const frames::FrameHolders& holders) {
  const int density = holders.Density();
  FrameRowHashes hashes;
  for (int number = 1; number <= 18; ++number) {
    hashes.insert(RowHash(holders.Image(number).constScanLine(ProbeRow * density),
                          frames::PictureWidthAt(density)));
  }
  return hashes;
}

}  // namespace zav::bench
