#pragma once

#include <cstdint>

// X11 and D-Bus both carry their numbers in the sender's byte order, which
// on the machines the probe watches is little-endian.
namespace zav::bench {

inline std::uint16_t Card16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8U));
}

inline std::uint32_t Card32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8U) |
         (static_cast<std::uint32_t>(at[2]) << 16U) | (static_cast<std::uint32_t>(at[3]) << 24U);
}

}  // namespace zav::bench
