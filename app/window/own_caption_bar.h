#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QRect>
#include <QWidget>

namespace zav::app {

// The font of the window's own caption: the application's, at the size the
// desktop gives captions (Qt's title font), where Qt knows one.
QFont CaptionFont();

// The bar's height, in logical pixels, for captions in `font`.
int CaptionBarHeight(const QFont& font);

// Where the caption is written in a bar of `barWidth`, from its left edge
// to the close button: the text stands at the left of this and is centred
// in its height, and is cut at the end where it is wider.
QRect CaptionTextArea(int barWidth, int barHeight);

// The one button of the bar. It takes no focus, which stays with the
// picture; a screen reader names it by Qt's own word for closing a window.
class CloseButton : public QAbstractButton {
 public:
  explicit CloseButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A caption bar of the window's own, for a compositor that draws none: the
// window's caption from the left edge, cut at the end with an ellipsis
// where it does not fit, and a close button that closes the window as the
// window system's close request does. The window has one size, so there is
// no other button, and a double-click on the bar does nothing. Dragging the
// bar moves the window, through the window system.
class OwnCaptionBar : public QWidget {
 public:
  explicit OwnCaptionBar(QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  CloseButton* close_;
};

// Gives `window`, not yet made, a caption bar of its own above `client`,
// its only other child, at the client's top-left corner: the window loses
// the window system's frame and grows by the bar's height, the client
// keeping its size. The window's size is then fixed to the sum.
void AddCaptionBar(QWidget& window, QWidget& client);

}  // namespace zav::app
