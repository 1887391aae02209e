#include "bench/app/startup/first_frame_watch.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "frames/picture_format.h"
#include "tests/support/wait_until.h"

namespace zav::bench {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

std::optional<double> ScreenRowLooks::MsToFirstFrame(Clock::time_point start) {
  while (!FrameInRow()) {
    if (Clock::now() - start > 20s) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(1ms);
  }
  return Milliseconds(Clock::now() - start).count();
}

bool ScreenRowLooks::FrameInRow() const {
  const QImage row = QGuiApplication::primaryScreen()
                         ->grabWindow(0, row_.x(), row_.y(), row_.width(), row_.height())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
  return row.width() == row_.width() &&
         frames_.contains(RowHash(row.constScanLine(0), row_.width()));
}

OutputRowWatch::OutputRowWatch(QRect row, const std::vector<std::string>& environment,
                               const FrameRowHashes& frames)
    : watch_({ZAV_SCREEN_WATCH, std::to_string(row.x()), std::to_string(row.y()),
              std::to_string(row.width())},
             environment),
      frames_(frames) {
  // Its first line is the row as it finds it: it watches from then on.
  if (!e2e::WaitUntil([this] { return !watch_.Output().empty(); }, 10s)) {
    throw std::runtime_error("zav-screen-watch did not start: " + watch_.Output());
  }
}

std::optional<double> OutputRowWatch::MsToFirstFrame(Clock::time_point start) {
  const auto startNs = std::chrono::nanoseconds(start.time_since_epoch()).count();
  std::optional<double> shown;
  e2e::WaitUntil(
      [&] {
        std::istringstream lines(watch_.Output());
        std::uint64_t ns = 0;
        std::uint64_t hash = 0;
        while (!shown && lines >> ns >> std::hex >> hash >> std::dec) {
          if (std::cmp_greater_equal(ns, startNs) && frames_.contains(hash)) {
            shown = static_cast<double>(ns - static_cast<std::uint64_t>(startNs)) / 1e6;
          }
        }
        return shown.has_value();
      },
      20s);
  return shown;
}

}  // namespace zav::bench
