#pragma once

#include <QFrame>
#include <QImage>

#include <optional>

namespace zav::app {

// Where the picture area sends the input it reports: typed character codes,
// pointer moves in client pixels of the inner area, clicks, double-clicks.
class PictureInput {
 public:
  virtual ~PictureInput() = default;
  virtual void CharacterTyped(int code) = 0;
  virtual void PointerMoved(int column, int row) = 0;
  virtual void Clicked() = 0;
  virtual void DoubleClicked() = 0;
};

// Picture1: the area of the window layout, with its sunken edge, that shows
// the given picture unscaled at its inner corner (a picture of twice the
// density in the same logical pixels) and reports the operator's input. It
// keeps a shared reference to the picture; nothing is copied.
class PictureArea : public QFrame {
 public:
  PictureArea(QWidget* parent, PictureInput& input);

  // Showing the picture already shown (the same image, not an equal copy)
  // repaints nothing.
  void SetPicture(const QImage& picture);
  // Where successive pictures may differ, in the pictures' logical pixels:
  // once set, a new picture repaints only that part. Until then, for a
  // picture of another density than the one shown, and for the first one
  // after the window's density changed, the whole area is.
  void SetChangingPart(const QRect& part);
  // The picture shown, a null image before the first.
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The part of the area inside its window, in the area's pixels.
  QRect VisiblePart() const;

  PictureInput& input_;
  QImage picture_;
  QRect changingPart_;
  // The window's device pixel ratio when a picture was last set; 0 before.
  qreal paintedRatio_ = 0.0;
  bool heldFromInner_ = false;
  bool clickPressed_ = false;
  // Where the pointer came in, reported as a move, until the next move.
  std::optional<QPoint> enteredAt_;
};

}  // namespace zav::app
