// The icon the window carries for window managers and task bars: the
// program's own, as the build drew it, at the sizes they use.

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_environment.h"
#include "tests/support/child_process.h"
#include "tests/support/wait_until.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

// What _NET_WM_ICON holds: width, height, then width x height ARGB values,
// for each size in turn; read through xprop as 32-bit numbers. None while
// the window has no icon.
std::map<int, QImage> WindowIcons(const XServer& server, const std::string& windowId) {
  std::string text = RunAndRead({"xprop", "-display", server.Display(), "-id", windowId, "-notype",
                                 "-f", "_NET_WM_ICON", "32c", "=$0+\n", "_NET_WM_ICON"});
  const std::size_t values = text.find('=');
  if (values == std::string::npos) {
    return {};  // "not found": no icon yet
  }
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text.substr(values + 1));
  const std::vector<unsigned long> numbers{std::istream_iterator<unsigned long>(stream), {}};
  std::map<int, QImage> icons;
  std::size_t at = 0;
  while (at + 2 <= numbers.size()) {
    const auto width = static_cast<int>(numbers[at]);
    const auto height = static_cast<int>(numbers[at + 1]);
    at += 2;
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || at + pixels > numbers.size()) {
      ADD_FAILURE() << "a broken icon at value " << at;
      break;
    }
    QImage icon(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        icon.setPixel(x, y, static_cast<QRgb>(numbers[at++]));
      }
    }
    icons[width] = icon;
  }
  return icons;
}

QImage DrawnIcon(int size) {
  const std::string side = std::to_string(size);
  return QImage(QString::fromStdString(std::string(ZAV_ICON_DIR) + "/" + side + "x" + side +
                                       "/apps/" + ZAV_APP_ID + ".png"));
}

// Largest difference of one channel, the pixels compared premultiplied: the
// window system keeps them so, which rounds the colour of a pixel that is
// nearly transparent.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int largest = 0;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const QRgb s = p.pixel(x, y);
      const QRgb t = q.pixel(x, y);
      for (const int d :
           {qAlpha(s) - qAlpha(t), qRed(s) - qRed(t), qGreen(s) - qGreen(t), qBlue(s) - qBlue(t)}) {
        largest = std::max(largest, std::abs(d));
      }
    }
  }
  return largest;
}

TEST(WindowIcon, IsTheDrawnIconAtTheSizesWindowManagersUse) {
  ZavWindowProbe probe(Server());
  probe.Start();
  // The icon comes once the frames are loaded, a moment after the first.
  std::map<int, QImage> icons;
  WaitUntil(
      [&] {
        icons = WindowIcons(Server(), probe.WindowId());
        return !icons.empty();
      },
      10s);
  std::string sizes;
  for (const auto& [size, icon] : icons) {
    sizes += std::to_string(size) + " ";
  }
  // Task bars and title bars take 16 to 48, switchers 64 and 128; larger
  // ones come from the installed icon theme.
  EXPECT_EQ(sizes, "16 24 32 48 64 128 ");
  for (const auto& [size, icon] : icons) {
    const QImage drawn = DrawnIcon(size);
    ASSERT_EQ(drawn.size(), icon.size()) << "size " << size;
    EXPECT_LE(LargestDifference(icon, drawn), 1) << "size " << size;
  }
}

}  // namespace
}  // namespace zav::e2e
