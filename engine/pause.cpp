#include "engine/pause.h"

#include <cmath>

namespace zav::engine {

std::int64_t CountingPasses(float pauseCount) {
  if (!(pauseCount >= 0.0F)) {
    return 0;
  }
  // Beyond this no pause could ever end; it also keeps the cast defined.
  constexpr double Longest = 9.0e18;
  const double whole = std::floor(std::fmin(static_cast<double>(pauseCount), Longest));
  return static_cast<std::int64_t>(whole) + 1;
}

void SpinCountingPasses(std::int64_t passes) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (std::int64_t i = 1; i <= passes; ++i) {
    const Clock::time_point deadline = start + i * CountingPassDuration;
    // The clock read has side effects the optimiser must keep, so the pass
    // really runs.
    while (Clock::now() < deadline) {
    }
  }
}

void Pause(float pauseCount, LoopDriver& driver) {
  SpinCountingPasses(CountingPasses(pauseCount));
  driver.PumpEvents();
}

}  // namespace zav::engine
