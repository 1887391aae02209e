// Thousands of input events queued during one pause: the pump pass that
// ends the pause handles every one, in order, so the last write wins and
// nothing is left over to stretch the next pause.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "app/window/zav_window.h"
#include "engine/command.h"
#include "engine/pause.h"

namespace zav::app {
namespace {

// Counts the input events that reach the picture area.
class InputCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    handled += type == QEvent::KeyPress || type == QEvent::MouseMove ||
                       type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                   ? 1
                   : 0;
    return false;
  }
  int handled = 0;
};

// Posts input events to the picture area, counting each one.
class Poster {
 public:
  explicit Poster(QWidget& area) : area_(area) {}

  void Key(QChar character) {
    Post(new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character)));
  }

  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    Post(new QMouseEvent(type, at, area_.mapToGlobal(at), button, held, Qt::NoModifier));
  }

  int posted = 0;

 private:
  void Post(QEvent* event) {
    QCoreApplication::postEvent(&area_, event);
    ++posted;
  }

  QWidget& area_;
};

TEST(InputFlood, OnePumpPassHandlesEveryQueuedEventInOrder) {
  // Never shown, so never activated: the loop does not start, and the
  // test plays the pauses itself.
  ZAV window(frames::FrameHolders::Builtin());
  PictureArea& area = window.Picture1();
  InputCounter counter;
  area.installEventFilter(&counter);

  Poster poster(area);
  const QString keys = QStringLiteral("-+/a,*q");
  for (int i = 0; i < 3000; ++i) {
    poster.Key(keys[i % keys.size()]);
  }
  poster.Key('.');
  for (int i = 0; i < 2000; ++i) {
    poster.Mouse(QEvent::MouseMove, QPointF(10 + i % 900, 10 + i % 300), Qt::NoButton);
  }
  // A click enters hand mode; the moves after it step by their heights.
  poster.Mouse(QEvent::MouseButtonPress, {500, 200}, Qt::LeftButton);
  poster.Mouse(QEvent::MouseButtonRelease, {500, 200}, Qt::NoButton);
  poster.Mouse(QEvent::MouseMove, {500, 250}, Qt::NoButton);
  poster.Mouse(QEvent::MouseMove, {500, 240}, Qt::NoButton);

  engine::Pause(-1.0F, window);
  EXPECT_EQ(counter.handled, poster.posted) << "not all handled in one pump pass";
  const engine::MotionState& state = window.State();
  EXPECT_EQ(state.HandMode, 1);
  EXPECT_EQ(state.SavedCommand, engine::CmdStepForward) << "the last key before the click";
  EXPECT_EQ(state.Command, engine::CmdStepBack) << "the last move went up";
  EXPECT_EQ(state.LastPointerY, 9.296875F) << "row 240, 238 rows below the inner edge";
  EXPECT_EQ(state.PauseCount, 10000.0F);

  engine::Pause(-1.0F, window);
  EXPECT_EQ(counter.handled, poster.posted) << "a backlog was left for the next pause";
}

}  // namespace
}  // namespace zav::app
