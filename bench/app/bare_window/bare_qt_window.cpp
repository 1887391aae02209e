// The least a Qt Widgets program does to show a picture: it reads the
// picture's pixels as they are to be shown, makes the application object
// and a window of the picture's size, and paints the picture into it. No
// decoding, no look-up, nothing of its own before or after: the time from
// its exec to the picture on screen is what Qt itself takes on the way, a
// floor for any program built on it.
//
//   zav-bare-qt-window PIXELS WIDTH HEIGHT
//
// PIXELS holds WIDTH x HEIGHT 0xffRRGGBB pixels, rows back to back.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class PictureWindow : public QWidget {
 public:
  explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {
    setFixedSize(picture_.size());
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PIXELS WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<unsigned char> pixels{std::istreambuf_iterator<char>(file), {}};
  const int width = std::atoi(argv[2]);
  const int height = std::atoi(argv[3]);
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    std::fprintf(stderr, "%s: not %s x %s pixels\n", argv[1], argv[2], argv[3]);
    return 2;
  }
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  PictureWindow window(QImage(pixels.data(), width, height, width * 4, QImage::Format_RGB32));
  window.show();
  return QApplication::exec();
}
