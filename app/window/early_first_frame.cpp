#include "app/window/early_first_frame.h"

#include <QImage>

#include <exception>
#include <system_error>
#include <utility>

#include "app/window/window_placement.h"
#include "frames/builtin_pictures.h"
#include "frames/jpeg_decode.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"

namespace zav::app {

// Whatever fails here (no memory, a picture that does not decode), the
// window meets again and reports.
std::unique_ptr<X11EarlyPicture> ShowFirstFrameEarly() try {
  std::unique_ptr<X11EarlyPicture> early =
      X11EarlyPicture::Ready(QSize(frames::PictureWidth, frames::PictureHeight));
  QImage picture(frames::PictureWidth, frames::PictureHeight, QImage::Format_RGB32);
  if (!early || picture.isNull()) {
    return nullptr;
  }
  frames::JpegDecoder().Decode(frames::BuiltinPictureFile(1),
                               {picture.bits(), static_cast<std::size_t>(picture.sizeInBytes())});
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
