// Feeds arbitrary bytes to the picture decoder. Each input must either
// decode or raise the invalid-picture error; a crash, a leak, any other
// exception or error number, or an access outside the file or the pixels is
// a finding.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/run_time_error.h"
#include "frames/jpeg_decode.h"
#include "guarded_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One decoder and one pixel buffer for every input, as the program reuses
  // them from picture to picture: an input also tests the recovery from the
  // failures before it.
  static zav::frames::JpegDecoder decoder;
  static const zav::fuzz::GuardedBytes pixels(zav::frames::PictureBytes);

  const zav::fuzz::GuardedBytes file(size);
  if (size > 0) {
    std::memcpy(file.Bytes().data(), data, size);
  }
  try {
    decoder.Decode(file.Bytes(), pixels.Bytes());
  } catch (const zav::engine::RunTimeError& error) {
    if (error.Number() != zav::engine::ErrInvalidPicture) {
      std::abort();
    }
  }
  return 0;
}
