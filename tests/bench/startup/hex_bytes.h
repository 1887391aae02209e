#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zav::bench {

// "6c 01 00" or "6c0100" into bytes, as strace dumps them.
inline std::vector<std::uint8_t> HexBytes(std::string hex) {
  std::erase(hex, ' ');
  std::vector<std::uint8_t> bytes;
  for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(k, 2), nullptr, 16)));
  }
  return bytes;
}

// The bytes in pieces of `size` (all at once for 0), as a program may
// write or read them.
inline std::vector<std::vector<std::uint8_t>> Pieces(const std::vector<std::uint8_t>& bytes,
                                                     std::size_t size) {
  if (size == 0) {
    return {bytes};
  }
  std::vector<std::vector<std::uint8_t>> pieces;
  for (std::size_t k = 0; k < bytes.size(); k += size) {
    pieces.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(k),
                        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(k + size, bytes.size())));
  }
  return pieces;
}

// A table row for the readers' tests: the same bytes fed in pieces of
// `pieceSize`, named for the test's name.
struct PieceCase {
  const char* name;
  std::size_t pieceSize;
};

inline void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

}  // namespace zav::bench
