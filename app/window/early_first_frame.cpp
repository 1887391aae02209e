#include "app/window/early_first_frame.h"

#include <QImage>

#include <sys/mman.h>

#include <exception>
#include <system_error>
#include <utility>

#include "app/window/window_placement.h"
#include "frames/builtin_pictures.h"
#include "frames/jpeg_decode.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"

namespace zav::app {

namespace {

struct Unmapper {
  void operator()(unsigned char* pixels) const { munmap(pixels, frames::PictureBytes); }
};
using MappedPixels = std::unique_ptr<unsigned char, Unmapper>;

// Mapped from the system, not taken from the heap: once a block this large
// goes back, the allocator maps no block below its size any more, and the
// blocks Qt takes next would stay on the heap for good (0.2 MB more at the
// peak).
MappedPixels MapPixels() {
  void* mapped = mmap(nullptr, frames::PictureBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return MappedPixels(mapped != MAP_FAILED ? static_cast<unsigned char*>(mapped) : nullptr);
}

}  // namespace

// Whatever fails here (no memory, a picture that does not decode), the
// window meets again and reports.
std::unique_ptr<X11EarlyPicture> ShowFirstFrameEarly() try {
  std::unique_ptr<X11EarlyPicture> early =
      X11EarlyPicture::Ready(QSize(frames::PictureWidth, frames::PictureHeight));
  const MappedPixels pixels = MapPixels();
  if (!early || !pixels) {
    return nullptr;
  }
  frames::JpegDecoder().Decode(frames::BuiltinPictureFile(1), {pixels.get(), frames::PictureBytes});
  const QImage picture(pixels.get(), frames::PictureWidth, frames::PictureHeight,
                       static_cast<qsizetype>(frames::PictureStride), QImage::Format_RGB32);
  const EarlyScreen& screen = early->Screen();
  const QPoint client = ClientTopLeft(
      {screen.geometry, screen.available, QSize(layout::ClientWidth, layout::ClientHeight),
       screen.frame, 1.0});
  early->Show(picture, client + QPoint(layout::InnerLeft, layout::InnerTop));
  return early;
} catch (const std::exception&) {
  return nullptr;
}

// With no thread to spare there is no early picture: the window shows the
// frame all the same.
EarlyFirstFrame::EarlyFirstFrame() {
  try {
    thread_ = std::jthread([this] { picture_ = ShowFirstFrameEarly(); });
  } catch (const std::system_error&) {
  }
}

std::unique_ptr<X11EarlyPicture> EarlyFirstFrame::Shown() {
  if (thread_.joinable()) {
    thread_.join();
  }
  return std::move(picture_);
}

}  // namespace zav::app
