#pragma once

#include <QRect>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/app/startup/first_picture_watch.h"
#include "bench/app/startup/picture_rows.h"
#include "tests/support/child_process.h"

namespace zav::bench {

// Wayland: zav-screen-watch reports each change the output shows in the
// row (in logical pixels; at a scale of 2 the first of its two rows of
// device pixels is compared), with the output's time of it on the
// monotonic clock, which is also the steady clock's.
class OutputRowWatch : public FirstPictureWatch {
 public:
  // Starts zav-screen-watch with `environment` and waits until it
  // watches; throws if it does not. `pictures` must match exactly.
  OutputRowWatch(QRect row, const std::vector<std::string>& environment,
                 const PictureRows& pictures);
  std::optional<double> MsToFirstPicture(Clock::time_point start) override;

 private:
  e2e::ChildProcess watch_;
  std::set<std::uint64_t> pictures_;
};

}  // namespace zav::bench
