// The pause after each frame: its length must follow the count alone, on
// any processor, also with the other core busy. Run with
// --benchmark_repetitions=N to see the spread; the median is the figure.

#include <benchmark/benchmark.h>

#include "engine/pause.h"

namespace {

class NoWindow : public zav::engine::LoopDriver {
 public:
  void ShowFrame(int) override {}
  void PumpEvents() override {}
};

void BM_Pause(benchmark::State& state) {
  NoWindow window;
  const auto count = static_cast<float>(state.range(0));
  for (auto _ : state) {
    zav::engine::Pause(count, window);
  }
  state.counters["passes"] = static_cast<double>(zav::engine::CountingPasses(count));
}
// Start speed, hand mode, and the slowest pointer speed inside the window.
BENCHMARK(BM_Pause)->Arg(1000000)->Arg(10000)->Arg(6447)->Arg(0)->UseRealTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
