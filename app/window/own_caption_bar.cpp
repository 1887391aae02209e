#include "app/window/own_caption_bar.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace zav::app {
namespace {

// In logical pixels: the space above and below the caption's line, and
// before it.
constexpr int VerticalPadding = 8;
constexpr int CaptionMargin = 10;
// The cross of the close button, as a part of the button's height, and
// the width of its strokes.
constexpr double CrossPart = 0.3;
constexpr double CrossStroke = 1.5;

}  // namespace

QFont CaptionFont() {
  QFont font = QGuiApplication::font();
  const QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  if (title.pointSizeF() > 0) {
    font.setPointSizeF(title.pointSizeF());
  } else if (title.pixelSize() > 0) {
    font.setPixelSize(title.pixelSize());
  }
  return font;
}

int CaptionBarHeight(const QFont& font) {
  return QFontMetrics(font).height() + 2 * VerticalPadding;
}

QRect CaptionTextArea(int barWidth, int barHeight) {
  // The close button is as wide as the bar is high, at its right end.
  return {CaptionMargin, 0, std::max(0, barWidth - barHeight - 2 * CaptionMargin), barHeight};
}

CloseButton::CloseButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Qt's own title bar button for closing a window (QMdiSubWindow) has the
  // word in Qt's translations, which the program installs with its own. The
  // text is named apart from the call so that lupdate does not take Qt's
  // text for one of the program's own to translate.
  static constexpr const char* QtTitleBarContext = "QMdiSubWindow";
  static constexpr const char* QtCloseText = "Close";
  setAccessibleName(QCoreApplication::translate(QtTitleBarContext, QtCloseText));
  setToolTip(accessibleName());
  setAttribute(Qt::WA_Hover);
}

void CloseButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isDown() || underMouse()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isDown() ? QPalette::Mid : QPalette::Midlight));
    painter.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
  }
  const double half = height() * CrossPart / 2;
  const QPointF centre = QRectF(rect()).center();
  painter.setPen(
      QPen(palette().color(QPalette::WindowText), CrossStroke, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
  painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

OwnCaptionBar::OwnCaptionBar(QWidget& window) : QWidget(&window), close_(new CloseButton(this)) {
  setObjectName("OwnCaptionBar");
  setFont(CaptionFont());
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setFixedHeight(CaptionBarHeight(font()));
  // As the window system's close request: the window's own close handling.
  connect(close_, &QAbstractButton::clicked, &window, &QWidget::close);
}

void OwnCaptionBar::resizeEvent(QResizeEvent* /*event*/) {
  close_->setGeometry(width() - height(), 0, height(), height());
}

void OwnCaptionBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect area = CaptionTextArea(width(), height());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, area.width()));
}

void OwnCaptionBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr) {
    window()->windowHandle()->startSystemMove();
  }
}

// Not a second press: that would start another move.
void OwnCaptionBar::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void AddCaptionBar(QWidget& window, QWidget& client) {
  window.setWindowFlag(Qt::FramelessWindowHint);
  auto* bar = new OwnCaptionBar(window);
  const QSize clientSize = window.minimumSize();
  bar->setGeometry(0, 0, clientSize.width(), bar->height());
  client.move(client.x(), client.y() + bar->height());
  window.setFixedSize(clientSize.width(), clientSize.height() + bar->height());
}

}  // namespace zav::app
