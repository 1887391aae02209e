#include "tests/frames/jpeg_segments.h"

namespace zav::frames {
namespace {

constexpr std::uint8_t Soi = 0xD8;
constexpr std::uint8_t Eoi = 0xD9;
constexpr std::uint8_t Sos = 0xDA;

// Entropy-coded data ends at the first marker that is neither a stuffed zero
// nor a restart marker.
std::size_t EndOfEntropyData(std::span<const unsigned char> file, std::size_t at) {
  while (at + 1 < file.size()) {
    if (file[at] == 0xFF && file[at + 1] != 0x00 && (file[at + 1] < 0xD0 || file[at + 1] > 0xD7)) {
      return at;
    }
    ++at;
  }
  return file.size();
}

}  // namespace

JpegLayout ParseJpeg(std::span<const unsigned char> file) {
  JpegLayout layout;
  if (file.size() < 4 || file[0] != 0xFF || file[1] != Soi) {
    layout.error = "no SOI";
    return layout;
  }
  layout.segments.push_back({Soi, {}});
  std::size_t at = 2;
  while (at + 1 < file.size()) {
    if (file[at] != 0xFF) {
      layout.error = "no marker at " + std::to_string(at);
      return layout;
    }
    const std::uint8_t marker = file[at + 1];
    if (marker == Eoi) {
      layout.segments.push_back({Eoi, {}});
      layout.bytesAfterEoi = file.size() - (at + 2);
      return layout;
    }
    if (at + 3 >= file.size()) {
      break;
    }
    const std::size_t length = std::size_t{file[at + 2]} << 8U | file[at + 3];
    if (length < 2 || at + 2 + length > file.size()) {
      layout.error = "bad length at " + std::to_string(at);
      return layout;
    }
    layout.segments.push_back({marker,
                               {file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                file.begin() + static_cast<std::ptrdiff_t>(at + 2 + length)}});
    at += 2 + length;
    if (marker == Sos) {
      const std::size_t end = EndOfEntropyData(file, at);
      layout.entropyData.assign(file.begin() + static_cast<std::ptrdiff_t>(at),
                                file.begin() + static_cast<std::ptrdiff_t>(end));
      at = end;
    }
  }
  layout.error = "no EOI";
  return layout;
}

}  // namespace zav::frames
