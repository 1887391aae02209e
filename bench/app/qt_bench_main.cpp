// The main of the benchmarks that need Qt's application object; the window
// benchmarks run on the window system Qt finds (in_session starts one).

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
