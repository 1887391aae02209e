#include "tests/support/weston_window_probe.h"

#include <cstring>
#include <set>
#include <stdexcept>

#include "frames/picture_format.h"
#include "layout/window_layout.h"
#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// A run of pixels that stands still in every frame and has enough detail
// to occur nowhere else on the screen.
struct StillRun {
  QPoint at;  // in the picture
  int length;
};

constexpr int RunLength = 48;
constexpr int RunColours = 12;

bool SameInEveryFrame(int column, int row) {
  const auto bytes = static_cast<std::size_t>(RunLength) * frames::PictureBytesPerPixel;
  const auto offset = static_cast<std::size_t>(column) * frames::PictureBytesPerPixel;
  const uchar* first = WindowProbe::Frames().Image(1).constScanLine(row) + offset;
  for (int number = 2; number <= 18; ++number) {
    if (std::memcmp(first, WindowProbe::Frames().Image(number).constScanLine(row) + offset,
                    bytes) != 0) {
      return false;
    }
  }
  return true;
}

int Colours(const QImage& picture, int column, int row) {
  std::set<QRgb> colours;
  for (int x = column; x < column + RunLength; ++x) {
    colours.insert(picture.pixel(x, row));
  }
  return static_cast<int>(colours.size());
}

StillRun FindStillRun() {
  const QImage& first = WindowProbe::Frames().Image(1);
  for (int row = 0; row < first.height(); row += 7) {
    for (int column = 0; column + RunLength <= first.width(); column += RunLength / 2) {
      if (Colours(first, column, row) >= RunColours && SameInEveryFrame(column, row)) {
        return {{column, row}, RunLength};
      }
    }
  }
  throw std::logic_error("the frames share no detailed still run");
}

}  // namespace

std::optional<QPoint> FindClient(const QImage& screen) {
  static const StillRun run = FindStillRun();
  const QImage& first = WindowProbe::Frames().Image(1);
  const auto bytes = static_cast<std::size_t>(run.length) * frames::PictureBytesPerPixel;
  const uchar* wanted = first.constScanLine(run.at.y()) + run.at.x() * frames::PictureBytesPerPixel;
  for (int y = 0; y < screen.height(); ++y) {
    const uchar* line = screen.constScanLine(y);
    for (int x = 0; x + run.length <= screen.width(); ++x) {
      if (std::memcmp(line + static_cast<std::size_t>(x) * frames::PictureBytesPerPixel, wanted,
                      bytes) == 0) {
        return QPoint(x, y) - run.at - QPoint(layout::InnerLeft, layout::InnerTop);
      }
    }
  }
  return std::nullopt;
}

void WestonWindowProbe::WaitForWindow() {
  if (!WaitUntil([this] { return WindowShown(); }, 20s)) {
    throw std::runtime_error("no picture on screen: " + Program().Output());
  }
}

bool WestonWindowProbe::WindowShown() const { return FindClient(session_.Grab()).has_value(); }

QRect WestonWindowProbe::LookUpClientGeometry() const {
  const std::optional<QPoint> corner = FindClient(session_.Grab());
  return corner ? QRect(*corner, QSize(layout::ClientWidth, layout::ClientHeight)) : QRect();
}

QImage WestonWindowProbe::GrabClient() const { return session_.Grab().copy(ClientGeometry()); }

void WestonWindowProbe::Type(const std::string& /*keyName*/) const {
  throw std::logic_error("this compositor has no keyboard");
}

void WestonWindowProbe::MoveTo(int /*column*/, int /*row*/) const {
  throw std::logic_error("this compositor has no pointer");
}

void WestonWindowProbe::Click() const { throw std::logic_error("this compositor has no pointer"); }

void WestonWindowProbe::DoubleClick() const { Click(); }

}  // namespace zav::e2e
