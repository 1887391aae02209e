// What the window icon adds to the start: decoding the compiled-in PNG
// files, and making the window carry them, which sends every size to the X
// server. Run on X11, like the frame-rate benchmark:
//
//   build/bench/in_session x11 build/bench/window_icon_bench

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "app/desktop_integration/window_icon.h"

namespace {

void BM_DecodeWindowIcon(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = zav::app::BuiltinWindowIcon();
    benchmark::DoNotOptimize(icon.cacheKey());
  }
}
BENCHMARK(BM_DecodeWindowIcon)->Unit(benchmark::kMicrosecond);

// Argument 1: a top-level window made with the icon set, as the program's
// is; 0: without, for comparison in the same run.
void BM_MakeWindow(benchmark::State& state) {
  const QIcon icon = zav::app::BuiltinWindowIcon();
  for (auto _ : state) {
    QWidget window;
    if (state.range(0) != 0) {
      window.setWindowIcon(icon);
    }
    benchmark::DoNotOptimize(window.winId());
    // Waits for the X server, so that what it does for the window counts.
    QApplication::sync();
  }
}
BENCHMARK(BM_MakeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
