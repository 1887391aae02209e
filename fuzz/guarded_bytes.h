#pragma once

#include <cstddef>
#include <span>

namespace zav::fuzz {

// Bytes whose last one sits just before an unreadable page, so that any
// access past the end faults at once - also from a library built without
// AddressSanitizer, such as the system's TurboJPEG, whose reads the
// sanitizer cannot see.
class GuardedBytes {
 public:
  // Throws std::system_error when the pages cannot be mapped or protected.
  explicit GuardedBytes(std::size_t size);
  ~GuardedBytes();
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;
  GuardedBytes(GuardedBytes&&) = delete;
  GuardedBytes& operator=(GuardedBytes&&) = delete;

  std::span<unsigned char> Bytes() const { return {first_, size_}; }

 private:
  void* mapping_;
  std::size_t mapped_;
  unsigned char* first_;
  std::size_t size_;
};

}  // namespace zav::fuzz
