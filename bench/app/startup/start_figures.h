#pragma once

#include <chrono>
#include <vector>

namespace zav::bench {

// How long a program runs after its first picture shows before its peak
// memory is read.
inline constexpr std::chrono::milliseconds SettleTime{1500};

// The middle and the ends of a set of figures.
struct Spread {
  double median = 0;
  double min = 0;
  double max = 0;
};

// Of an even count, the upper of the two middle figures; all zero for none.
Spread SpreadOf(std::vector<double> figures);

// The machine's load average over the last minute (/proc/loadavg): how
// much else ran beside the figures, on a machine of few cores.
double LoadAverage();

}  // namespace zav::bench
