#pragma once

#include <chrono>
#include <cstdint>

#include "engine/loop_driver.h"

namespace zav::engine {

// One counting pass of the pause lasts this long on every machine, so that
// the start count of 1,000,000 gives about ten frames a second.
inline constexpr std::chrono::nanoseconds CountingPassDuration{100};

// How often a pause answers the requests that do not wait for the event
// pump (LoopDriver::AnswerRequests): a screen reader's query is answered
// within this, however long the pause.
inline constexpr std::chrono::milliseconds RequestInterval{2};

// How many passes the counting loop "i = 0, 1, ... while i <= count" makes:
// count + 1 for a whole count, 0..count for a fractional one, none for a
// negative count or NaN. An infinite count is the caller's fault: it would
// never end, so it must not reach Pause.
std::int64_t CountingPasses(float pauseCount);

// Busy-waits `passes` counting passes of CountingPassDuration each, ending
// on the steady clock, so the total stays exact even when the thread is
// interrupted or a turn of the loop is slow. Every RequestInterval on the
// way it lets `driver` answer its requests, if one is given; the time they
// take counts as time of the passes made meanwhile, so the wait gets no
// shorter and only as much longer as the last answer runs past the end.
void SpinCountingPasses(std::int64_t passes, LoopDriver* driver = nullptr);

// The pause after each frame: the driver makes the counting passes
// (LoopDriver::CountPasses), then one event-pump pass.
void Pause(float pauseCount, LoopDriver& driver);

}  // namespace zav::engine
