#include "app/window/picture_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "controls/key_press.h"
#include "layout/pointer_position.h"
#include "layout/window_layout.h"

namespace zav::app {
namespace {

// Codes above the 8-bit range come through as "?", as an 8-bit character
// set would deliver them.
int EightBitCode(QChar character) {
  const char16_t code = character.unicode();
  return code <= 0xFF ? code : '?';
}

QPoint PixelUnder(const QSinglePointEvent* event) {
  const QPointF at = event->position();
  return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

}  // namespace

PictureArea::PictureArea(QWidget* parent, PictureInput& input) : QFrame(parent), input_(input) {
  setObjectName("Picture1");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(layout::AreaEdge);
  setGeometry(0, 0, layout::AreaWidth, layout::AreaHeight);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Every pixel is painted here: Qt need not fill the background beneath
  // first, a second pass over the whole area for every frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureArea::SetPicture(const QImage& picture) {
  // While the engine holds, every pass shows the picture already on screen:
  // repainting it would keep the window system busy for nothing. An exposed
  // area is still painted whole by Qt.
  if (!picture_.isNull() && picture.cacheKey() == picture_.cacheKey()) {
    return;
  }
  // A picture of another density than the one shown differs everywhere.
  const bool whole = picture_.isNull() || changingPart_.isNull() ||
                     picture.devicePixelRatio() != picture_.devicePixelRatio();
  picture_ = picture;
  // At once, not at the next event-pump pass: the frame must be on screen
  // during the pause that follows it, which is when the operator reacts.
  // After a change of the window's density the whole area is painted anew,
  // its edge too, so that nothing painted at the old density stays.
  const qreal ratio = devicePixelRatioF();
  const bool newDensity = paintedRatio_ != 0.0 && ratio != paintedRatio_;
  paintedRatio_ = ratio;
  if (newDensity) {
    repaint();
    return;
  }
  if (whole) {
    repaint(contentsRect());
    return;
  }
  // One pixel more all round: on a scaled screen the smooth enlargement
  // blends the pixels at the part's edge with their neighbours outside.
  repaint(changingPart_.translated(contentsRect().topLeft()).adjusted(-1, -1, 1, 1) &
          contentsRect());
}

void PictureArea::SetChangingPart(const QRect& part) { changingPart_ = part; }

void PictureArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // In logical pixels: a picture of twice the density covers the same.
  const QRect pictureRect(contentsRect().topLeft(), picture_.deviceIndependentSize().toSize());
  for (const QRect& uncovered : event->region() - pictureRect) {
    painter.fillRect(uncovered, palette().window());
  }
  drawFrame(&painter);
  if (!picture_.isNull()) {
    // Pixel for pixel where the picture's density is the screen's (1 or 2),
    // which Qt then copies without sampling; elsewhere reduced or enlarged
    // smoothly, not in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          picture_.devicePixelRatio() != devicePixelRatioF());
    painter.drawImage(pictureRect.topLeft(), picture_);
  }
}

void PictureArea::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty() && event->key() == Qt::Key_Escape) {
    input_.CharacterTyped(controls::KeyEscape);
    return;
  }
  for (const QChar character : text) {
    input_.CharacterTyped(EightBitCode(character));
  }
}

// Where the pointer comes in is its first place over the area, and a move
// there if that is inside. Wayland reports the place with the entry alone;
// X11 follows the entry with a move to the same place, which must not count
// twice: in hand mode a second move at the same height steps the crank.
void PictureArea::enterEvent(QEnterEvent* event) {
  const QPoint pixel = PixelUnder(event);
  enteredAt_.reset();
  if (heldFromInner_ || layout::InInnerArea(pixel.x(), pixel.y())) {
    enteredAt_ = pixel;
    input_.PointerMoved(pixel.x(), pixel.y());
  }
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = PixelUnder(event);
  const bool reportedOnEntry = enteredAt_ == pixel;
  enteredAt_.reset();
  if (!reportedOnEntry && (heldFromInner_ || layout::InInnerArea(pixel.x(), pixel.y()))) {
    input_.PointerMoved(pixel.x(), pixel.y());
  }
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = PixelUnder(event);
  heldFromInner_ = heldFromInner_ || layout::InInnerArea(pixel.x(), pixel.y());
  if (event->button() == Qt::LeftButton) {
    clickPressed_ = true;
  }
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) {
    heldFromInner_ = false;
  }
  if (event->button() == Qt::LeftButton && clickPressed_) {
    clickPressed_ = false;
    if (VisiblePart().contains(PixelUnder(event))) {
      input_.Clicked();
    }
  }
}

// The area runs below the client area: a release there is outside the
// window, where no click can end.
QRect PictureArea::VisiblePart() const {
  const QWidget* window = parentWidget();
  return window != nullptr ? rect() & window->rect().translated(-pos()) : rect();
}

void PictureArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    input_.DoubleClicked();
  }
}

}  // namespace zav::app
