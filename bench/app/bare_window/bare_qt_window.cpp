// The least a Qt Widgets program does to show a picture: it makes the
// application object and a window of the program's size, centred on its
// screen as the program's is (a bare X server places it nowhere), reads the
// picture's pixels as they are to be shown, of the density its screen
// needs, and paints them where the program shows its frames, each pixel of
// the window once. No decoding, no look-up, nothing else before or after:
// the time from its exec to the picture on screen is what Qt itself takes
// on the way, a floor for any program built on it, at any scale.
//
// Like the program, it paints again as soon as it has painted: a window
// that shows nothing new once shown gives sway nothing to answer its next
// configure with, and sway then waits a fifth of a second for it before
// showing it anywhere. On Wayland it leaves the caption bar to the
// compositor, as the program does where the compositor draws one (sway, as
// the probe runs it): Qt's own would first load OpenGL.
//
//   zav-bare-qt-window PIXELS [PIXELS_AT_TWICE_THE_DENSITY]
//
// Each file holds the picture's 0xffRRGGBB pixels, rows back to back, of
// the inner area's width (twice that in the second).

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "layout/window_layout.h"

namespace {

class PictureWindow : public QWidget {
 public:
  explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {
    setFixedSize(zav::layout::ClientWidth, zav::layout::ClientHeight);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect pictureRect(QPoint(zav::layout::InnerLeft, zav::layout::InnerTop),
                            picture_.deviceIndependentSize().toSize());
    for (const QRect& uncovered : event->region() - pictureRect) {
      painter.fillRect(uncovered, palette().window());
    }
    painter.drawImage(pictureRect.topLeft(), picture_);
    QTimer::singleShot(0, this, [this] { update(); });
  }

 private:
  QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s PIXELS [PIXELS_AT_TWICE_THE_DENSITY]\n", argv[0]);
    return 2;
  }
  qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  const bool doubled = argc == 3 && QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0;
  const char* path = argv[doubled ? 2 : 1];
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> pixels{std::istreambuf_iterator<char>(file), {}};
  const int density = doubled ? 2 : 1;
  const int width = zav::layout::InnerWidth * density;
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  if (pixels.empty() || pixels.size() % stride != 0) {
    std::fprintf(stderr, "%s: not rows of %d pixels\n", path, width);
    return 2;
  }
  QImage picture(pixels.data(), width, static_cast<int>(pixels.size() / stride),
                 static_cast<qsizetype>(stride), QImage::Format_RGB32);
  picture.setDevicePixelRatio(density);
  PictureWindow window(picture);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.move(screen.x() + (screen.width() - zav::layout::ClientWidth) / 2,
              screen.y() + (screen.height() - zav::layout::ClientHeight) / 2);
  window.show();
  return QApplication::exec();
}
