#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "app/accessibility/focus_retelling.h"
#include "app/accessibility/motion_announcer.h"
#include "app/accessibility/motion_window.h"
#include "app/desktop_integration/window_system_link.h"
#include "app/window/picture_area.h"
#include "controls/window_end.h"
#include "engine/loop_driver.h"
#include "engine/motion_state.h"
#include "frames/frame_display.h"
#include "frames/frame_holders.h"
#include "frames/frame_table.h"

namespace zav::app {

// The viewer window ZAV: its picture area, the frame holders, the frame
// table and the motion state. It turns the picture area's events into
// handler calls and lends the loop and the handlers its window operations.
class ZAV : public QWidget,
            public PictureInput,
            public engine::LoopDriver,
            public frames::FrameDisplay<QImage>,
            public controls::WindowEnd,
            public MotionWindow {
 public:
  // The holders may still be decoding: the window shows meanwhile, and
  // loading the frame table waits for each picture as it takes it. They
  // hold the set of the density its screen needs (frames::DensityFor);
  // should the window come to a screen of another density, the other set
  // is decoded meanwhile and takes over once it is all there.
  explicit ZAV(frames::FrameHolders holders);

  // Shows the window with its frame centred on its screen, or within reach
  // where it is larger (see ClientTopLeft), and asks for activation, which
  // a bare X server without a window manager would otherwise never give.
  // Where the window system lets another client destroy the window (X11),
  // the window ends the program then as a close request does.
  void ShowCentred();

  // The activation sequence: load the frames, set the start values, loop.
  // It starts once, on the window's first activation or on its first
  // exposure on screen, whichever comes first: a compositor may show a
  // window and never activate it (weston without an input device, focus
  // stealing prevention), and the engine must run all the same.
  [[noreturn]] void Form_Activate();

  // MotionWindow
  PictureArea& Picture1() override { return *picture1_; }
  const engine::MotionState& State() const override { return state_; }

  // PictureInput
  void CharacterTyped(int code) override;
  void PointerMoved(int column, int row) override;
  void Clicked() override;
  void DoubleClicked() override;

  // LoopDriver and FrameDisplay
  void ShowFrame(int index) override;
  void ShowPicture(const QImage& picture) override;
  void PumpEvents() override;
  void AnswerRequests() override;

  // WindowEnd
  void Cls() override;
  [[noreturn]] void EndProgram() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  frames::FrameHolders holders_;
  // The set of the other density while it is being decoded.
  std::optional<frames::FrameHolders> nextHolders_;
  frames::FrameTable<QImage> frames_;
  engine::MotionState state_;
  PictureArea* picture1_;
  MotionAnnouncer announcer_;
  FocusRetelling focusRetelling_{*picture1_};
  // Starts Form_Activate from the event loop once; later calls do nothing.
  void StartOnce();
  // Calls FollowScreenDensity whenever Qt tells of a change of the window's
  // density.
  void FollowDensityChanges();
  // Called when the window's density may have changed (another screen, a
  // screen scaled anew): starts decoding the set that density needs, unless
  // it is in use or on its way, and drops one on its way that is no longer
  // needed, without waiting for its decoding.
  void FollowScreenDensity();
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
  // Called before each frame: follows a change of the screen's ratio that
  // Qt told of no other way.
  void FollowRescaledScreen();
  qreal screenRatio_ = 0.0;
#endif
  // The device pixel ratio at which the window's output shows its picture.
  double ShownDevicePixelRatio() const;
  // Called before each frame: puts the set on its way in place of the one in
  // use once it is decoded, without waiting for it.
  void TakeNextSetWhenDecoded();
  void ChangeToNextSet();

  bool activated_ = false;
  bool started_ = false;
  int activationTimer_ = 0;
  std::unique_ptr<WindowSystemLink> windowSystem_;
  // The window's screen's signal that its scale may have changed.
  QMetaObject::Connection screenDensity_;
};

}  // namespace zav::app
