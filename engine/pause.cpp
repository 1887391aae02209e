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

void SpinCountingPasses(std::int64_t passes, LoopDriver* driver) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point nextAnswer = start + RequestInterval;
  // A pass is over when its deadline on the steady clock has gone by, so the
  // passes made so far follow from the time alone. That keeps the total
  // exact where one turn of this loop takes longer than a pass (an
  // unoptimised or sanitized build), and the clock read, a call with side
  // effects, keeps the optimiser from dropping the loop.
  std::int64_t made = 0;
  while (made < passes) {
    const Clock::time_point now = Clock::now();
    made = (now - start) / CountingPassDuration;
    if (driver != nullptr && now >= nextAnswer && made < passes) {
      driver->AnswerRequests();
      nextAnswer = now + RequestInterval;
    }
  }
}

void LoopDriver::CountPasses(std::int64_t passes) { SpinCountingPasses(passes, this); }

void Pause(float pauseCount, LoopDriver& driver) {
  driver.CountPasses(CountingPasses(pauseCount));
  driver.PumpEvents();
}

}  // namespace zav::engine
