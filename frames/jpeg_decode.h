#pragma once

#include <span>

#include "frames/picture_format.h"

namespace zav::frames {

// Decodes one JPEG file held in memory into the picture format's pixels at
// `pixels`, of a picture of the given density: PictureStrideAt(density)
// bytes a row. Reuses one decoder for many pictures. A picture that is
// damaged, truncated or of another size throws RunTimeError (invalid
// picture) and leaves `pixels` in an unspecified state, never written
// beyond PictureBytesAt(density).
class JpegDecoder {
 public:
  // Throws RunTimeError (out of memory) when TurboJPEG cannot make a decoder.
  JpegDecoder();
  // Gives the handles of TurboJPEG's decoders: null where none can be made.
  using HandleMaker = void* (*)();
  // The same with handles from `makeHandle`, in place of TurboJPEG's own
  // maker: a test gives one that makes none, to meet a system out of memory.
  explicit JpegDecoder(HandleMaker makeHandle);
  ~JpegDecoder();
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  void Decode(std::span<const unsigned char> file, std::span<unsigned char> pixels,
              int density = SingleDensity);

 private:
  [[noreturn]] void Fail();
  HandleMaker makeHandle_;
  void* handle_;
};

}  // namespace zav::frames
