// Thousands of input events queued during one pause: the pump pass that
// ends the pause handles every one, in order, so the last write wins and
// nothing is left over to stretch the next pause.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "app/window/zav_window.h"
#include "controls/pointer.h"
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

void PostKey(QWidget& area, QChar character) {
  QCoreApplication::postEvent(
      &area, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character)));
}

void PostMouse(QWidget& area, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QCoreApplication::postEvent(
      &area, new QMouseEvent(type, at, area.mapToGlobal(at), button, held, Qt::NoModifier));
}

TEST(InputFlood, OnePumpPassHandlesEveryQueuedEventInOrder) {
  // Never shown, so never activated: the loop does not start, and the
  // test plays the pauses itself.
  ZAV window(frames::FrameHolders::Builtin());
  PictureArea& area = window.Picture1();
  InputCounter counter;
  area.installEventFilter(&counter);

  const QString keys = QStringLiteral("-+/a,*q");
  int posted = 0;
  for (int i = 0; i < 3000; ++i, ++posted) {
    PostKey(area, keys[i % keys.size()]);
  }
  PostKey(area, '.');
  for (int i = 0; i < 2000; ++i, ++posted) {
    PostMouse(area, QEvent::MouseMove, QPointF(10 + i % 900, 10 + i % 300), Qt::NoButton);
  }
  // A click enters hand mode; the moves after it step by their heights.
  PostMouse(area, QEvent::MouseButtonPress, {500, 200}, Qt::LeftButton);
  PostMouse(area, QEvent::MouseButtonRelease, {500, 200}, Qt::NoButton);
  PostMouse(area, QEvent::MouseMove, {500, 250}, Qt::NoButton);
  PostMouse(area, QEvent::MouseMove, {500, 240}, Qt::NoButton);
  posted += 5;

  engine::Pause(-1.0F, window);
  EXPECT_EQ(counter.handled, posted) << "not all handled in one pump pass";
  const engine::MotionState& state = window.State();
  EXPECT_EQ(state.HandMode, 1);
  EXPECT_EQ(state.SavedCommand, engine::CmdStepForward) << "the last key before the click";
  EXPECT_EQ(state.Command, engine::CmdStepBack) << "the last move went up";
  EXPECT_FLOAT_EQ(state.LastPointerY, (240 - 2) * 0.0390625F);
  EXPECT_EQ(state.PauseCount, controls::HandModePauseCount);

  engine::Pause(-1.0F, window);
  EXPECT_EQ(counter.handled, posted) << "a backlog was left for the next pause";
}

}  // namespace
}  // namespace zav::app
