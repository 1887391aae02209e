#pragma once

#include <chrono>
#include <optional>

namespace zav::bench {

using Clock = std::chrono::steady_clock;

// Tells when a started program first shows its picture, in its own
// window. Made before the program starts, for one start.
class FirstPictureWatch {
 public:
  virtual ~FirstPictureWatch() = default;
  // When the picture first showed, counted from `start`; nothing if it did
  // not within 20 s.
  virtual std::optional<double> MsToFirstPicture(Clock::time_point start) = 0;
};

}  // namespace zav::bench
