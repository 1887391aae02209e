#pragma once

#include <cstdint>

namespace zav::bench {

// FNV-1a over the blue, green and red bytes of each pixel of 32-bit pixels
// stored blue first (Qt's RGB32, Wayland's XRGB8888), row by row: the
// fourth byte, which one fills and the other need not, is left out.
inline std::uint64_t ColourHash(const std::uint8_t* pixels, std::uint32_t width,
                                std::uint32_t height, std::uint32_t stride) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (std::uint32_t row = 0; row < height; ++row) {
    const std::uint8_t* pixel = pixels + std::uint64_t{row} * stride;
    for (std::uint32_t column = 0; column < width; ++column, pixel += 4) {
      for (int colour = 0; colour < 3; ++colour) {
        hash = (hash ^ pixel[colour]) * 0x100000001b3;
      }
    }
  }
  return hash;
}

}  // namespace zav::bench
