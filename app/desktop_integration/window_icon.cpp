#include "app/desktop_integration/window_icon.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>

// Laid out by the generated assembly file: the PNG files back to back.
extern "C" const unsigned char zav_window_icon_files[];
extern "C" const std::uint64_t zav_window_icon_files_count;
extern "C" const std::uint64_t zav_window_icon_files_offsets[];

namespace zav::app {

QIcon BuiltinWindowIcon() {
  QIcon icon;
  for (std::uint64_t i = 0; i < zav_window_icon_files_count; ++i) {
    const std::uint64_t begin = zav_window_icon_files_offsets[i];
    const std::uint64_t end = zav_window_icon_files_offsets[i + 1];
    QImage image;
    // The files are our build's own; one that failed to decode would only
    // leave its size out, which the window test notices.
    if (image.loadFromData(zav_window_icon_files + begin, static_cast<int>(end - begin), "PNG")) {
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  return icon;
}

}  // namespace zav::app
