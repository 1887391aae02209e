#include "app/window/zav_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/accessibility/accessibility_bus.h"
#include "app/desktop_integration/window_icon.h"
#include "app/window/run_time_error_report.h"
#include "app/window/window_placement.h"
#include "controls/key_press.h"
#include "controls/pointer.h"
#include "engine/loop_pass.h"
#include "frames/changing_part.h"
#include "frames/picture_format.h"
#include "layout/pointer_position.h"
#include "layout/window_layout.h"

namespace zav::app {

// A frame is shown unscaled at the inner corner: it fills the inner width,
// and one row of the area's background stays visible below it.
static_assert(frames::PictureWidth == layout::InnerWidth);
static_assert(layout::InnerTop + frames::PictureHeight + 1 == layout::ClientHeight);

ZAV::ZAV(frames::FrameHolders holders)
    : holders_(std::move(holders)), picture1_(new PictureArea(this, *this)) {
  setObjectName("ZAV");
  setWindowTitle(QString::fromLatin1(layout::Caption));
  setFixedSize(layout::ClientWidth, layout::ClientHeight);
  setFocusProxy(picture1_);
}

void ZAV::ShowCentred() {
  // Made now so that its exposure can be watched from the first one on.
  create();
  windowHandle()->installEventFilter(this);
  FollowDensityChanges();
  // Made now, not yet shown: the window manager can tell the frame it will
  // add. Qt has heard of it too, and places the frame where the window is
  // moved; the manager then leaves it where it is put.
  windowSystem_ = std::make_unique<WindowSystemLink>(*windowHandle(), [this] { close(); });
  const QScreen& screen = *this->screen();
  const QMargins frame = windowSystem_->Frame();
  const QPoint client = ClientTopLeft(
      {screen.geometry(), screen.availableGeometry(), size(), frame, screen.devicePixelRatio()});
  move(client - QPoint(frame.left(), frame.top()) / screen.devicePixelRatio());
  show();
  picture1_->setFocus();
  activateWindow();
}

bool ZAV::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    picture1_->setFocus();
    StartOnce();
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) {
    FollowScreenDensity();
  }
#endif
  return QWidget::event(event);
}

void ZAV::FollowDensityChanges() {
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
  // Qt 6.6 and later tell the window itself (QEvent::DevicePixelRatioChange).
  // Before, its density changes with its screen, or with that screen's
  // logical dots per inch, from which Qt takes the screen's scale.
  QWindow& window = *windowHandle();
  const auto watchScreen = [this](QScreen* screen) {
    disconnect(screenDensity_);
    if (screen != nullptr) {
      screenDensity_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                               [this] { FollowScreenDensity(); });
    }
  };
  watchScreen(window.screen());
  connect(&window, &QWindow::screenChanged, this, [this, watchScreen](QScreen* screen) {
    watchScreen(screen);
    FollowScreenDensity();
  });
#endif
}

bool ZAV::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    StartOnce();
  }
  return QWidget::eventFilter(watched, event);
}

void ZAV::StartOnce() {
  if (started_) {
    return;
  }
  started_ = true;
  // The first frame the loading shows is in place before Qt paints the
  // exposed window for the first time: the picture is the window's first
  // content, with no empty area painted before it.
  ReportingRunTimeErrors(this, [this] { picture1_->SetPicture(holders_.Image(1)); });
  // Qt gives the focus only once the activation has been handled, and
  // paints an exposed window only once its exposure has, so the
  // never-returning activation handler starts from a timer. Not from a
  // queued call: events posted while one is being delivered (the repaint
  // requests of the loop) would wait for it to return, which never happens.
  activationTimer_ = startTimer(0);
}

void ZAV::timerEvent(QTimerEvent* event) {
  if (event->timerId() != activationTimer_) {
    QWidget::timerEvent(event);
    return;
  }
  killTimer(activationTimer_);
  Form_Activate();
}

void ZAV::Form_Activate() {
  ReportingRunTimeErrors(this, [this] {
    // The set the window's screen needs, should it have opened on another
    // screen than the one its set was chosen for.
    FollowScreenDensity();
    frames::LoadFrames(frames_, holders_, *this);
    // Found once the first frame is on screen, so that it delays nothing.
    picture1_->SetChangingPart(frames::ChangingPart(holders_.Images()));
    // Decoded then too: set before the window was shown, it put the first
    // frame a few milliseconds later. The window's icon, and any message
    // box's after it.
    QApplication::setWindowIcon(BuiltinWindowIcon());
    engine::SetStartValues(state_);
    engine::RunLoop(state_, *this);
  });
  // RunLoop never returns, and a run-time error ends the program.
  std::abort();
}

// The size is fixed, but on an X server without a window manager nothing
// stops another client from resizing the window: it takes its size back
// (its client area's, and a caption bar's of its own where it has one).
void ZAV::resizeEvent(QResizeEvent* event) {
  if (event->size() != minimumSize()) {
    resize(minimumSize());
  }
}

// Nor is it maximised or made to fill the screen: where the window manager
// or Qt's own caption bar offers either all the same, the window asks to be
// as it was. KWin's window menu does on X11; on Wayland, Qt 6.4's caption
// bar (and still 6.12's) offers a maximise button on a window of one size,
// and Qt asks the compositor to maximise it.
void ZAV::changeEvent(QEvent* event) {
  constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (event->type() == QEvent::WindowStateChange && (windowState() & Enlarged) != 0) {
    setWindowState(windowState() & ~Enlarged);
  }
  QWidget::changeEvent(event);
}

void ZAV::closeEvent(QCloseEvent* event) {
  event->ignore();
  Cls();
  EndProgram();
}

void ZAV::CharacterTyped(int code) {
  ReportingRunTimeErrors(
      this, [&] { controls::Picture1_KeyPress(state_, *this, static_cast<std::int16_t>(code)); });
}

void ZAV::PointerMoved(int column, int row) {
  const layout::PointerPosition at = layout::PointerPositionFromClientPixel(column, row);
  ReportingRunTimeErrors(this, [&] { controls::Picture1_MouseMove(state_, 0, 0, at.x, at.y); });
}

void ZAV::Clicked() { controls::Picture1_Click(state_); }

void ZAV::DoubleClicked() {
  ReportingRunTimeErrors(this, [this] { controls::Picture1_DblClick(*this); });
}

void ZAV::ShowFrame(int index) {
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
  FollowRescaledScreen();
#endif
  TakeNextSetWhenDecoded();
  frames::ShowFrame(frames_, index, *this);
  announcer_.PassShown(state_, *picture1_);
  focusRetelling_.PassShown();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// An output scaled anew in place (its mode and scale changed together, its
// logical size the same) fires neither screenChanged nor
// logicalDotsPerInchChanged in Qt 6.4's Wayland plugin, nor, for a window
// of one fixed size on sway, any event at all: only the screen's ratio
// changes. A look at it costs a few nanoseconds a frame.
void ZAV::FollowRescaledScreen() {
  const QScreen* screen = this->screen();
  const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  if (ratio != screenRatio_) {
    screenRatio_ = ratio;
    FollowScreenDensity();
  }
}
#endif

double ZAV::ShownDevicePixelRatio() const {
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
  // Qt 6.4's Wayland plugin keeps a window's ratio, and the scale of the
  // buffers it paints, when the window's output is scaled anew in place
  // (QTBUG-78327); only the screen's ratio follows the output. The output
  // then shows the picture no finer than either ratio.
  const QScreen* screen = this->screen();
  return screen != nullptr ? std::min(devicePixelRatioF(), screen->devicePixelRatio())
                           : devicePixelRatioF();
#else
  return devicePixelRatioF();
#endif
}

// Run from Qt's signals and events: nothing may leave it. The set at the
// other density is the program's own addition, so no memory for it, here
// or when it is decoded, keeps the set in use, and the next change of
// density tries again.
void ZAV::FollowScreenDensity() {
  ReportingRunTimeErrors(this, [this] {
    try {
      const int wanted = frames::DensityFor(ShownDevicePixelRatio());
      if (wanted == holders_.Density()) {
        nextHolders_.reset();
      } else if (!nextHolders_ || nextHolders_->Density() != wanted) {
        // Dropped before the new set takes its memory.
        nextHolders_.reset();
        nextHolders_.emplace(frames::FrameHolders::Builtin(wanted));
      }
    } catch (const engine::RunTimeError& error) {
      nextHolders_.reset();
      if (error.Number() != engine::ErrOutOfMemory) {
        throw;
      }
    }
  });
}

void ZAV::TakeNextSetWhenDecoded() {
  if (nextHolders_ && nextHolders_->Done()) {
    try {
      ChangeToNextSet();
    } catch (const engine::RunTimeError& error) {
      nextHolders_.reset();
      if (error.Number() != engine::ErrOutOfMemory) {
        throw;
      }
    }
  }
}

void ZAV::ChangeToNextSet() {
  // Every picture of the new set decoded, or the error of one that did not,
  // before anything changes.
  const auto pictures = nextHolders_->Images();
  const QRect changingPart = frames::ChangingPart(pictures);
  // The table and the picture area share the pictures of the set in use:
  // they take the new ones before the old set's memory is given back.
  const frames::FrameHolders previous = std::exchange(holders_, std::move(*nextHolders_));
  nextHolders_.reset();
  frames::RefillFrames(frames_, holders_);
  picture1_->SetChangingPart(changingPart);
  frames::ShowFrame(frames_, state_.FramePos, *this);
}

void ZAV::ShowPicture(const QImage& picture) { picture1_->SetPicture(picture); }

void ZAV::PumpEvents() { QCoreApplication::processEvents(); }

void ZAV::AnswerRequests() { AnswerAccessibilityQueries(); }

// The program never draws on the window's own surface, so there is nothing
// to clear.
void ZAV::Cls() {}

void ZAV::EndProgram() {
  // Leaving without unwinding: no handler may run after the end, and the
  // X server takes the window away as soon as the connection closes.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace zav::app
