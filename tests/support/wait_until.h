#pragma once

#include <chrono>
#include <functional>

namespace zav::e2e {

// Polls `done` every 2 ms until it holds (true) or `timeout` passes (false).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

}  // namespace zav::e2e
