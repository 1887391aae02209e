#include "bench/app/startup/wayland_debug_log.h"

#include <charconv>
#include <vector>

namespace zav::bench {
namespace {

constexpr std::int64_t StampWrap = std::int64_t{1} << 32;

std::string_view TrimmedFront(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::optional<std::uint32_t> Number(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

// "3500177.341": milliseconds and microseconds of the wall clock's
// microseconds modulo 2^32.
std::optional<std::int64_t> StampMicroseconds(std::string_view stamp) {
  const std::size_t point = stamp.find('.');
  if (point == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> ms = Number(TrimmedFront(stamp.substr(0, point)));
  const std::optional<std::uint32_t> us = Number(stamp.substr(point + 1));
  if (!ms || !us) {
    return std::nullopt;
  }
  return std::int64_t{*ms} * 1000 + *us;
}

// The time nearest to `start` whose microseconds modulo 2^32 are `stamp`.
std::int64_t Unwrapped(std::int64_t stamp, std::int64_t start) {
  std::int64_t time = start - start % StampWrap + stamp;
  if (time < start - StampWrap / 2) {
    time += StampWrap;
  } else if (time > start + StampWrap / 2) {
    time -= StampWrap;
  }
  return time;
}

std::vector<std::string> Arguments(std::string_view arguments) {
  std::vector<std::string> list;
  while (!arguments.empty()) {
    const std::size_t comma = arguments.find(',');
    list.emplace_back(TrimmedFront(arguments.substr(0, comma)));
    arguments = comma == std::string_view::npos ? std::string_view() : arguments.substr(comma + 1);
  }
  return list;
}

// "new id wl_surface@9" names the object the request makes.
std::string MadeObject(const std::string& argument) {
  constexpr std::string_view NewId = "new id ";
  return argument.starts_with(NewId) ? argument.substr(NewId.size()) : std::string();
}

// What the steps are read from, message by message.
class StepReader {
 public:
  void Read(const WaylandMessage& message) {
    const std::vector<std::string> arguments = Arguments(message.arguments);
    if (message.request && !arguments.empty() && !MadeObject(arguments.front()).empty()) {
      made_[MadeObject(arguments.front())] = message.ms;
    }
    if (message.request && message.name == "get_xdg_surface" && arguments.size() == 2 &&
        surface_.empty()) {
      xdgSurface_ = MadeObject(arguments[0]);
      surface_ = arguments[1];
      Mark(WaylandStep::SurfaceMade, made_[surface_]);
    } else if (!message.request && message.object == xdgSurface_ && message.name == "configure") {
      ++configures_;
      Mark(configures_ == 1 ? WaylandStep::FirstConfigure : WaylandStep::NextConfigure,
           message.ms);
    } else if (message.request && message.object == surface_ && message.name == "attach" &&
               !arguments.empty()) {
      attached_ = arguments.front();
    } else if (message.request && message.object == surface_ && message.name == "commit" &&
               !attached_.empty()) {
      Committed(message.ms);
    }
  }

  std::map<WaylandStep, double> Steps() const { return steps_; }

 private:
  void Mark(WaylandStep step, double ms) { steps_.try_emplace(step, ms); }

  void Committed(double ms) {
    const double bufferMade = made_[attached_];
    attached_.clear();
    if (!steps_.contains(WaylandStep::FirstCommit)) {
      Mark(WaylandStep::FirstBufferMade, bufferMade);
      Mark(WaylandStep::FirstCommit, ms);
    } else if (configures_ >= 2 && !steps_.contains(WaylandStep::NextCommit)) {
      if (bufferMade > steps_.at(WaylandStep::NextConfigure)) {
        Mark(WaylandStep::NextBufferMade, bufferMade);
      }
      Mark(WaylandStep::NextCommit, ms);
    }
  }

  std::map<std::string, double> made_;  // by object, when last made
  std::string surface_;
  std::string xdgSurface_;
  std::string attached_;  // the buffer the next commit carries
  int configures_ = 0;
  std::map<WaylandStep, double> steps_;
};

}  // namespace

std::optional<WaylandMessage> ReadWaylandMessage(std::string_view line,
                                                 std::int64_t startMicroseconds) {
  const std::size_t close = line.find(']');
  if (!line.starts_with('[') || close == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> stamp = StampMicroseconds(line.substr(1, close - 1));
  std::string_view rest = TrimmedFront(line.substr(close + 1));
  // Later libwaylands name the event queue here.
  if (rest.starts_with('{')) {
    rest = TrimmedFront(rest.substr(rest.find('}') + 1));
  }
  WaylandMessage message;
  message.request = rest.starts_with("->");
  if (message.request) {
    rest = TrimmedFront(rest.substr(2));
  }
  const std::size_t dot = rest.find('.');
  const std::size_t open = rest.find('(', dot);
  const std::size_t end = rest.rfind(')');
  if (!stamp || dot == std::string_view::npos || open == std::string_view::npos ||
      end == std::string_view::npos || end < open ||
      rest.substr(0, dot).find('@') == std::string_view::npos) {
    return std::nullopt;
  }
  message.ms = static_cast<double>(Unwrapped(*stamp, startMicroseconds) - startMicroseconds) / 1e3;
  message.object = rest.substr(0, dot);
  message.name = rest.substr(dot + 1, open - dot - 1);
  message.arguments = rest.substr(open + 1, end - open - 1);
  return message;
}

std::map<WaylandStep, double> ReadWaylandSteps(std::istream& log, std::int64_t startMicroseconds) {
  StepReader reader;
  for (std::string line; std::getline(log, line);) {
    if (const std::optional<WaylandMessage> message = ReadWaylandMessage(line, startMicroseconds)) {
      reader.Read(*message);
    }
  }
  return reader.Steps();
}

}  // namespace zav::bench
