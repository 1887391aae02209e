// Frames a second with no pause, through the program's own paint path: the
// picture area on a real X server (run under Xvfb), one pass of the loop
// per frame. Also reports the paints per frame, which should be one.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/picture_area.h"
#include "app/window_layout.h"
#include "engine/command.h"
#include "engine/loop_pass.h"
#include "frames/changing_part.h"
#include "frames/frame_table.h"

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

class Viewer : public zav::engine::LoopDriver, public zav::frames::FrameDisplay {
 public:
  explicit Viewer(bool inPart) : area(&window, input) {
    window.setFixedSize(zav::app::ClientWidth, zav::app::ClientHeight);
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
  void ShowFrame(int index) override { zav::frames::ShowFrame(table, index, *this); }
  void ShowPicture(const QImage& picture) override { area.SetPicture(picture); }
  void PumpEvents() override { QCoreApplication::processEvents(); }

  NoInput input;
  QWidget window;
  zav::app::PictureArea area;
  zav::frames::FrameHolders holders = zav::frames::FrameHolders::Builtin();
  zav::frames::FrameTable table;
  PaintCounter counter;
};

// Argument 1: as the program does, each frame repaints the part where the
// frames differ. Argument 0: the whole picture, for comparison in the
// same run, since the X server's speed varies from run to run.
void BM_FramesWithNoPause(benchmark::State& state) {
  Viewer viewer(state.range(0) != 0);
  zav::engine::MotionState motion;
  motion.Command = zav::engine::CmdRun;
  motion.PauseCount = 0.0F;
  long passes = 0;
  for (auto _ : state) {
    zav::engine::RunPass(motion, viewer);
    ++passes;
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(passes),
                                                      benchmark::Counter::kIsRate);
  state.counters["paints_per_frame"] =
      static_cast<double>(viewer.counter.paints) / static_cast<double>(passes);
}
BENCHMARK(BM_FramesWithNoPause)->Arg(1)->Arg(0)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
