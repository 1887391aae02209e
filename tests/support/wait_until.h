#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace zav::e2e {

// Polls `done` every 2 ms until it holds (true) or `timeout` passes (false).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Reads `read` until its value has stayed the same for `calm`: that value,
// or none if it is still changing after `timeout`.
template <typename Value>
std::optional<Value> WaitForSteady(const std::function<Value()>& read,
                                   std::chrono::milliseconds calm,
                                   std::chrono::milliseconds timeout) {
  Value steady = read();
  auto since = std::chrono::steady_clock::now();
  const bool calmed = WaitUntil(
      [&] {
        Value now = read();
        if (now != steady) {
          steady = std::move(now);
          since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since >= calm;
      },
      timeout);
  return calmed ? std::optional<Value>(std::move(steady)) : std::nullopt;
}

}  // namespace zav::e2e
