#include "frames/jpeg_decode.h"

#include <turbojpeg.h>

#include <string>

#include "engine/run_time_error.h"

namespace zav::frames {

JpegDecoder::JpegDecoder() : JpegDecoder(tjInitDecompress) {}

// TurboJPEG makes a handle fail only when it cannot allocate one.
JpegDecoder::JpegDecoder(HandleMaker makeHandle) : makeHandle_(makeHandle), handle_(makeHandle()) {
  if (handle_ == nullptr) {
    throw engine::OutOfMemory("no JPEG decoder");
  }
}

JpegDecoder::~JpegDecoder() { tjDestroy(handle_); }

void JpegDecoder::Decode(std::span<const unsigned char> file, std::span<unsigned char> pixels,
                         int density) {
  const int wantedWidth = PictureWidthAt(density);
  const int wantedHeight = PictureHeightAt(density);
  if (pixels.size() < PictureBytesAt(density)) {
    throw engine::InvalidPicture("pixel buffer too small");
  }
  // TurboJPEG takes a non-const pointer but only reads the file.
  auto* data = const_cast<unsigned char*>(file.data());
  const auto size = static_cast<unsigned long>(file.size());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  if (tjDecompressHeader3(handle_, data, size, &width, &height, &subsampling, &colorspace) != 0) {
    Fail();
  }
  if (width != wantedWidth || height != wantedHeight) {
    throw engine::InvalidPicture("size " + std::to_string(width) + " x " + std::to_string(height) +
                                 ", not " + std::to_string(wantedWidth) + " x " +
                                 std::to_string(wantedHeight));
  }
  // BGRA fills the fourth byte with 0xff, which Format_RGB32 requires.
  if (tjDecompress2(handle_, data, size, pixels.data(), wantedWidth,
                    static_cast<int>(PictureStrideAt(density)), wantedHeight, TJPF_BGRA,
                    TJFLAG_STOPONWARNING) != 0) {
    Fail();
  }
}

void JpegDecoder::Fail() {
  const std::string why = tjGetErrorStr2(handle_);
  // After a failed call TurboJPEG leaves its handle half-way through a file,
  // and the next header read misreads; a fresh handle starts clean.
  tjDestroy(handle_);
  handle_ = makeHandle_();
  if (handle_ == nullptr) {
    throw engine::OutOfMemory("no JPEG decoder after: " + why);
  }
  throw engine::InvalidPicture(why);
}

}  // namespace zav::frames
