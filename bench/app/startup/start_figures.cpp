/*
 * Reduces a set of timings to its middle and ends, and reads the one-minute load average.
 */
#include "bench/app/startup/start_figures.h"

#include <algorithm>
#include <fstream>

namespace zav::bench {

Spread SpreadOf(std::vector<double> figures) {
  if (figures.empty()) {
    return {};
  }
  std::sort(figures.begin(), figures.end());
  // Four figures give index 2, the upper middle.
  return {figures[figures.size() / 2], figures.front(), figures.back()};
}

double LoadAverage() {
  std::ifstream load("/proc/loadavg");
  double lastMinute = 0;
  load >> lastMinute;
  return lastMinute;
}

}  // namespace zav::bench
