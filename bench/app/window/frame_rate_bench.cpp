// Frames a second with no pause, through the program's own paint path: the
// picture area on a real window system (run by in_session, on X11 or
// Wayland), one pass of the loop per frame, each telling assistive
// technology of it as the window does.
// Also reports the paints per frame, which should be one.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/accessibility/motion_announcer.h"
#include "app/window/picture_area.h"
#include "engine/command.h"
#include "engine/loop_pass.h"
#include "frames/changing_part.h"
#include "frames/frame_holders.h"
#include "frames/frame_table.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"

namespace {

class NoInput : public zav::app::PictureInput {
 public:
  void CharacterTyped(int) override {}
  void PointerMoved(int, int) override {}
  void Clicked() override {}
  void DoubleClicked() override {}
};

// Counts the paints of the area.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
  long paints = 0;
};

class Viewer : public zav::engine::LoopDriver, public zav::frames::FrameDisplay<QImage> {
 public:
  explicit Viewer(bool inPart) : area(&window, input) {
    window.setFixedSize(zav::layout::ClientWidth, zav::layout::ClientHeight);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
      throw std::runtime_error("the window was never exposed");
    }
    zav::frames::LoadFrames(table, holders, *this);
    if (inPart) {
      area.SetChangingPart(zav::frames::ChangingPart(holders.Images()));
    }
    area.installEventFilter(&counter);
  }
  void ShowFrame(int index) override {
    zav::frames::ShowFrame(table, index, *this);
    announcer.PassShown(motion, area);
  }
  void ShowPicture(const QImage& picture) override { area.SetPicture(picture); }
  void PumpEvents() override { QCoreApplication::processEvents(); }

  NoInput input;
  QWidget window;
  zav::app::PictureArea area;
  // The set the screen needs, as the program takes it.
  zav::frames::FrameHolders holders = zav::frames::FrameHolders::Builtin(
      zav::frames::DensityFor(QGuiApplication::primaryScreen()->devicePixelRatio()));
  zav::frames::FrameTable<QImage> table;
  PaintCounter counter;
  zav::engine::MotionState motion;
  zav::app::MotionAnnouncer announcer;
};

// Argument 1: as the program does, each frame repaints the part where the
// frames differ. Argument 0: the whole picture, for comparison in the
// same run, since the X server's speed varies from run to run.
void BM_FramesWithNoPause(benchmark::State& state) {
  Viewer viewer(state.range(0) != 0);
  viewer.motion.Command = zav::engine::CmdRun;
  viewer.motion.PauseCount = 0.0F;
  long passes = 0;
  for (auto _ : state) {
    zav::engine::RunPass(viewer.motion, viewer);
    ++passes;
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate);
  state.counters["paints_per_frame"] =
      static_cast<double>(viewer.counter.paints) / static_cast<double>(passes);
  state.counters["density"] = viewer.holders.Density();
}
BENCHMARK(BM_FramesWithNoPause)->Arg(1)->Arg(0)->UseRealTime()->MinTime(2.0);

// What telling assistive technology of one pass adds to it: with none
// listening, Qt's answer that accessibility is off; with one, the watch's
// comparison (a run is no news, so no event is sent).
void BM_AnnouncePass(benchmark::State& state) {
  QWidget area;
  zav::engine::MotionState motion;
  motion.Command = zav::engine::CmdRun;
  zav::app::MotionAnnouncer announcer;
  for (auto _ : state) {
    motion.FramePos = (motion.FramePos + 1) % zav::engine::FrameCount;
    announcer.PassShown(motion, area);
  }
  state.counters["accessibility_active"] = QAccessible::isActive() ? 1 : 0;
}
BENCHMARK(BM_AnnouncePass);

}  // namespace
