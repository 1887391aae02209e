#include "tests/support/zav_window_probe.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstring>
#include <functional>
#include <optional>
#include <regex>
#include <stdexcept>
#include <utility>

#include "frames/picture_format.h"
#include "tests/support/process_status.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// Reads `read` until its value has stayed the same for `calm`: that value,
// or none if it is still changing after `timeout`.
template <typename Value>
std::optional<Value> WaitForSteady(const std::function<Value()>& read,
                                   std::chrono::milliseconds calm,
                                   std::chrono::milliseconds timeout) {
  Value steady = read();
  auto since = std::chrono::steady_clock::now();
  const bool calmed = WaitUntil([&] {
    Value now = read();
    if (now != steady) {
      steady = std::move(now);
      since = std::chrono::steady_clock::now();
    }
    return std::chrono::steady_clock::now() - since >= calm;
  }, timeout);
  return calmed ? std::optional<Value>(std::move(steady)) : std::nullopt;
}

int Field(const std::string& text, const std::string& label) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(label + R"(:\s+(-?\d+))"))) {
    throw std::runtime_error("no " + label + " in: " + text);
  }
  return std::stoi(match[1]);
}

bool SamePixels(const QImage& a, int top, const QImage& b) {
  for (int row = 0; row < b.height(); ++row) {
    if (std::memcmp(a.constScanLine(top + row) + std::ptrdiff_t{2} * 4, b.constScanLine(row),
                    static_cast<std::size_t>(b.width()) * 4) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

ZavWindowProbe::ZavWindowProbe(XServer& server) : server_(server) {}

const frames::FrameHolders& ZavWindowProbe::Frames() {
  static const frames::FrameHolders holders = frames::FrameHolders::Builtin();
  return holders;
}

void ZavWindowProbe::Start(const std::vector<std::string>& environment, bool waitForFrame,
                           const std::vector<std::string>& arguments) {
  std::vector<std::string> variables = environment;
  variables.push_back(server_.DisplayVariable());
  std::vector<std::string> command{ProgramUnderTest()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  program_ = std::make_unique<ChildProcess>(command, variables);
  const std::string found = Xdo({"search", "--sync", "--onlyvisible", "--name", "^Tarvesk-ZAV"});
  windowId_ = found.substr(0, found.find('\n'));
  if (windowId_.empty()) {
    throw std::runtime_error("no window: " + program_->Output());
  }
  if (waitForFrame && !WaitUntil([this] { return FrameShown() >= 0; }, 10s)) {
    throw std::runtime_error("no frame on screen");
  }
  framesSeen_ = waitForFrame;
}

QRect ZavWindowProbe::ClientGeometry() const {
  // The window cannot move or resize once it shows a frame, so one look
  // serves every later grab.
  if (clientGeometry_.isValid() && framesSeen_) {
    return clientGeometry_;
  }
  clientGeometry_ = CurrentClientGeometry();
  return clientGeometry_;
}

QRect ZavWindowProbe::CurrentClientGeometry() const {
  const std::string info =
      RunAndRead({"xwininfo", "-display", server_.Display(), "-id", windowId_});
  return {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"),
          Field(info, "Width"), Field(info, "Height")};
}

QMargins ZavWindowProbe::FrameExtents() const {
  const std::string property = RunAndRead(
      {"xprop", "-display", server_.Display(), "-id", windowId_, "_NET_FRAME_EXTENTS"});
  std::smatch match;
  if (!std::regex_search(property, match, std::regex(R"(= (\d+), (\d+), (\d+), (\d+))"))) {
    return {};
  }
  // Left, right, top, bottom.
  return {std::stoi(match[1]), std::stoi(match[3]), std::stoi(match[2]), std::stoi(match[4])};
}

QRect ZavWindowProbe::WindowGeometry() const {
  return CurrentClientGeometry().marginsAdded(FrameExtents());
}

QRect ZavWindowProbe::WaitForSteadyGeometry(std::chrono::milliseconds calm,
                                            std::chrono::milliseconds timeout) const {
  return WaitForSteady<QRect>([this] { return CurrentClientGeometry(); }, calm, timeout)
      .value_or(QRect());
}

long ZavWindowProbe::ResidentKb() const { return StatusFieldKb(program_->Pid(), "VmRSS"); }

std::string ZavWindowProbe::Caption() const {
  std::string name = Xdo({"getwindowname", windowId_});
  return name.substr(0, name.find('\n'));
}

QImage ZavWindowProbe::GrabClient() const {
  const QRect client = ClientGeometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, client.x(), client.y(), client.width(), client.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

int ZavWindowProbe::FrameShown() const {
  const QImage client = GrabClient();
  if (client.width() < frames::PictureWidth + 2 || client.height() < frames::PictureHeight + 2) {
    return -1;
  }
  for (int number = 1; number <= 18; ++number) {
    if (SamePixels(client, 2, Frames().Image(number))) {
      return number - 1;
    }
  }
  return -1;
}

int ZavWindowProbe::WaitForChange(int frame, std::chrono::milliseconds timeout) const {
  int now = -1;
  WaitUntil([&] {
    now = FrameShown();
    return now >= 0 && now != frame;
  }, timeout);
  return now != frame ? now : -1;
}

int ZavWindowProbe::WaitForHold(std::chrono::milliseconds calm,
                                std::chrono::milliseconds timeout) const {
  return WaitForSteady<int>([this] { return FrameShown(); }, calm, timeout).value_or(-1);
}

QImage ZavWindowProbe::WaitForSteadyPicture(std::chrono::milliseconds calm,
                                            std::chrono::milliseconds timeout) const {
  return WaitForSteady<QImage>([this] { return GrabClient(); }, calm, timeout).value_or(QImage());
}

std::string ZavWindowProbe::Xdo(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"env", server_.DisplayVariable(), "xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunAndRead(command);
}

void ZavWindowProbe::MoveTo(int column, int row) const {
  const QRect client = ClientGeometry();
  Xdo({"mousemove", "--sync", std::to_string(client.x() + column),
       std::to_string(client.y() + row)});
}

void ZavWindowProbe::Type(const std::string& keyName) const {
  // Real input through XTEST to the focused window; --window would send
  // synthetic events instead.
  Xdo({"key", keyName});
}

}  // namespace zav::e2e
