#pragma once

#include <QRect>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/frame_rows.h"
#include "tests/support/child_process.h"

namespace zav::bench {

using Clock = std::chrono::steady_clock;

// Tells when a frame first shows after a start. Any frame will do: the
// first one stays on screen only while the table loads, a few
// milliseconds, and is replaced at once by the first pass.
class FirstFrameWatch {
 public:
  virtual ~FirstFrameWatch() = default;
  // When the first frame showed, counted from `start`; nothing if none
  // showed within 20 s.
  virtual std::optional<double> MsToFirstFrame(Clock::time_point start) = 0;
};

// X11: the probe reads the row itself, a round trip to the X server.
class ScreenRowLooks : public FirstFrameWatch {
 public:
  ScreenRowLooks(QRect row, const FrameRowHashes& frames) : row_(row), frames_(frames) {}
  std::optional<double> MsToFirstFrame(Clock::time_point start) override;

 private:
  bool FrameInRow() const;

  QRect row_;
  const FrameRowHashes& frames_;
};

// Wayland: zav-screen-watch reports each change the output shows in the
// row (in logical pixels; at a scale of 2 the first of its two rows of
// device pixels is compared), with the output's time of it on the
// monotonic clock, which is also the steady clock's.
class OutputRowWatch : public FirstFrameWatch {
 public:
  OutputRowWatch(QRect row, const std::vector<std::string>& environment,
                 const FrameRowHashes& frames);
  std::optional<double> MsToFirstFrame(Clock::time_point start) override;

 private:
  e2e::ChildProcess watch_;
  const FrameRowHashes& frames_;
};

}  // namespace zav::bench
