#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zav::frames {

// One marker segment of a JPEG file: the marker byte after 0xFF and the
// payload after the length field. SOI and EOI have no payload.
struct JpegSegment {
  std::uint8_t marker;
  std::vector<std::uint8_t> payload;
};

struct JpegLayout {
  std::vector<JpegSegment> segments;      // in file order, EOI last
  std::vector<std::uint8_t> entropyData;  // between SOS and EOI
  std::size_t bytesAfterEoi = 0;
  std::string error;  // empty when the file parsed
};

// Splits a baseline file with a single scan into its segments.
JpegLayout ParseJpeg(std::span<const unsigned char> file);

}  // namespace zav::frames
