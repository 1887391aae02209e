#include "frames/drawing/jpeg_encode.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <cstdlib>
#include <stdexcept>

namespace zav::frames::drawing {
namespace {

[[noreturn]] void ThrowOnError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  throw std::runtime_error(std::string("JPEG coding failed: ") + message);
}

struct Compressor {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;

  Compressor() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = ThrowOnError;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output, &outputSize);
  }
  ~Compressor() {
    jpeg_destroy_compress(&info);
    std::free(output);
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;
};

}  // namespace

std::vector<unsigned char> EncodeJpeg(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  Compressor c;
  c.info.image_width = static_cast<JDIMENSION>(rgb.width());
  c.info.image_height = static_cast<JDIMENSION>(rgb.height());
  c.info.input_components = 3;
  c.info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c.info);
  jpeg_set_quality(&c.info, JpegQuality, TRUE);
  c.info.write_JFIF_header = TRUE;
  c.info.JFIF_major_version = 1;
  c.info.JFIF_minor_version = 1;
  c.info.density_unit = 1;  // dots per inch
  c.info.X_density = JpegDensityDpi;
  c.info.Y_density = JpegDensityDpi;
  jpeg_start_compress(&c.info, TRUE);
  while (c.info.next_scanline < c.info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(c.info.next_scanline)));
    jpeg_write_scanlines(&c.info, &row, 1);
  }
  jpeg_finish_compress(&c.info);
  return {c.output, c.output + c.outputSize};
}

}  // namespace zav::frames::drawing
