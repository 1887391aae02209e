#include "frames/drawing/jpeg_encode.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it, jerror.h jpeglib.h.
#include <jpeglib.h>
#include <jerror.h>

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace zav::frames::drawing {
namespace {

// More than a frame takes, so that the frames are written without growing.
constexpr std::size_t FirstOutputSize = std::size_t{64} * 1024;

// One coding. libjpeg reports a fatal error by calling error_exit from
// inside its own C frames, which were not compiled for a C++ exception to
// pass through; its documented way out is a longjmp back to a setjmp taken
// before the call (`escape`), and the message waits in `message` to be
// thrown once outside libjpeg. The file grows in a vector of ours rather
// than in jpeg_mem_dest's buffer, which libjpeg hands over only when it
// finishes: an error half way would leave that buffer out of reach.
struct Compressor {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_destination_mgr destination{};
  std::jmp_buf escape{};
  char message[JMSG_LENGTH_MAX]{};
  std::vector<unsigned char> file;

  Compressor();
  ~Compressor() { jpeg_destroy_compress(&info); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;
};

Compressor& CompressorOf(j_common_ptr info) { return *static_cast<Compressor*>(info->client_data); }

Compressor& CompressorOf(j_compress_ptr info) {
  return *static_cast<Compressor*>(info->client_data);
}

[[noreturn]] void EscapeOnError(j_common_ptr info) {
  Compressor& c = CompressorOf(info);
  (*info->err->format_message)(info, c.message);
  std::longjmp(c.escape, 1);
}

void StartOutput(j_compress_ptr info) {
  Compressor& c = CompressorOf(info);
  info->dest->next_output_byte = c.file.data();
  info->dest->free_in_buffer = c.file.size();
}

// False for want of memory; no exception may leave a libjpeg callback.
bool Doubled(std::vector<unsigned char>& file) {
  try {
    file.resize(2 * file.size());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Called when the whole vector is full: doubles it, or gives up through
// libjpeg's own error for want of memory.
boolean GrowOutput(j_compress_ptr info) {
  Compressor& c = CompressorOf(info);
  const std::size_t full = c.file.size();
  if (!Doubled(c.file)) {
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->msg_parm.i[0] = 0;
    (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
  }
  info->dest->next_output_byte = c.file.data() + full;
  info->dest->free_in_buffer = c.file.size() - full;
  return TRUE;
}

void EndOutput(j_compress_ptr info) {
  Compressor& c = CompressorOf(info);
  c.file.resize(c.file.size() - info->dest->free_in_buffer);
}

Compressor::Compressor() : file(FirstOutputSize) {
  info.err = jpeg_std_error(&errors);
  errors.error_exit = EscapeOnError;
  info.client_data = this;
  destination.init_destination = StartOutput;
  destination.empty_output_buffer = GrowOutput;
  destination.term_destination = EndOutput;
}

void SetFileForm(jpeg_compress_struct& info, const QImage& rgb, int quality) {
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.write_JFIF_header = TRUE;
  info.JFIF_major_version = 1;
  info.JFIF_minor_version = 1;
  info.density_unit = 1;  // dots per inch
  const auto dpi = static_cast<UINT16>(std::lround(JpegDensityDpi * rgb.devicePixelRatio()));
  info.X_density = dpi;
  info.Y_density = dpi;
}

// Every libjpeg call that can fail, behind the setjmp its errors come back
// to. Nothing on the way holds an object with a destructor, so the longjmp
// skips none. False when libjpeg gave up, with its message in c.message.
bool Compress(Compressor& c, const QImage& rgb, int quality) {
  if (setjmp(c.escape) != 0) {
    return false;
  }
  jpeg_create_compress(&c.info);
  c.info.dest = &c.destination;
  SetFileForm(c.info, rgb, quality);
  jpeg_start_compress(&c.info, TRUE);
  while (c.info.next_scanline < c.info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(c.info.next_scanline)));
    jpeg_write_scanlines(&c.info, &row, 1);
  }
  jpeg_finish_compress(&c.info);
  return true;
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(const QImage& picture, int quality) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  Compressor c;
  if (!Compress(c, rgb, quality)) {
    throw std::runtime_error(std::string("JPEG coding failed: ") + c.message);
  }
  return std::move(c.file);
}

}  // namespace zav::frames::drawing
