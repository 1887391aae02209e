#include "bench/app/startup/output_row_watch.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/wait_until.h"

namespace zav::bench {

using namespace std::chrono_literals;

OutputRowWatch::OutputRowWatch(QRect row, const std::vector<std::string>& environment,
                               const PictureRows& pictures)
    : watch_({ZAV_SCREEN_WATCH, std::to_string(row.x()), std::to_string(row.y()),
              std::to_string(row.width())},
             environment),
      pictures_(pictures.Hashes()) {
  // Its first line is the row as it finds it: it watches from then on.
  if (!e2e::WaitUntil([this] { return !watch_.Output().empty(); }, 10s)) {
    throw std::runtime_error("zav-screen-watch did not start: " + watch_.Output());
  }
}

std::optional<double> OutputRowWatch::MsToFirstPicture(Clock::time_point start) {
  const auto startNs = std::chrono::nanoseconds(start.time_since_epoch()).count();
  std::optional<double> shown;
  e2e::WaitUntil(
      [&] {
        std::istringstream lines(watch_.Output());
        std::uint64_t ns = 0;
        std::uint64_t hash = 0;
        while (!shown && lines >> ns >> std::hex >> hash >> std::dec) {
          if (std::cmp_greater_equal(ns, startNs) && pictures_.contains(hash)) {
            shown = static_cast<double>(ns - static_cast<std::uint64_t>(startNs)) / 1e6;
          }
        }
        return shown.has_value();
      },
      20s);
  return shown;
}

}  // namespace zav::bench
