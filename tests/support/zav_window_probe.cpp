#include "tests/support/zav_window_probe.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "layout/window_layout.h"
#include "tests/support/process_status.h"
#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// What xdotool looks for: a window whose name begins as the caption does.
std::string WindowName() {
  const std::string_view caption = layout::Caption;
  std::string name = "^";
  name.append(caption.substr(0, caption.find(' ')));
  return name;
}

int Field(const std::string& text, const std::string& label) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(label + R"(:\s+(-?\d+))"))) {
    throw std::runtime_error("no " + label + " in: " + text);
  }
  return std::stoi(match[1]);
}

}  // namespace

ZavWindowProbe::ZavWindowProbe(XServer& server) : server_(server) {}

ZavWindowProbe::ZavWindowProbe(XServer& server, std::string program)
    : WindowProbe(std::move(program)), server_(server) {}

std::vector<std::string> ZavWindowProbe::SessionEnvironment() const {
  return server_.QtClientEnvironment();
}

void ZavWindowProbe::WaitForWindow() {
  const std::string found = Xdo({"search", "--sync", "--onlyvisible", "--name", WindowName()});
  windowId_ = found.substr(0, found.find('\n'));
  if (windowId_.empty()) {
    throw std::runtime_error("no window: " + Program().Output());
  }
}

QRect ZavWindowProbe::LookUpClientGeometry() const {
  const std::string info =
      RunAndRead({"xwininfo", "-display", server_.Display(), "-id", windowId_});
  return {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"),
          Field(info, "Width"), Field(info, "Height")};
}

QRect ZavWindowProbe::WaitForSteadyGeometry(std::chrono::milliseconds calm,
                                            std::chrono::milliseconds timeout) const {
  return WaitForSteady<QRect>([this] { return LookUpClientGeometry(); }, calm, timeout)
      .value_or(QRect());
}

QMargins ZavWindowProbe::FrameExtents() const {
  const std::string property =
      RunAndRead({"xprop", "-display", server_.Display(), "-id", windowId_, "_NET_FRAME_EXTENTS"});
  std::smatch match;
  if (!std::regex_search(property, match, std::regex(R"(= (\d+), (\d+), (\d+), (\d+))"))) {
    return {};
  }
  // Left, right, top, bottom.
  return {std::stoi(match[1]), std::stoi(match[3]), std::stoi(match[2]), std::stoi(match[4])};
}

long ZavWindowProbe::ResidentKb() const { return StatusFieldKb(Program().Pid(), "VmRSS"); }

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

bool ZavWindowProbe::WindowShown() const {
  return !Xdo({"search", "--onlyvisible", "--name", WindowName()}).empty();
}

// The X server keeps the pointer out of what it hands back.
QRect ZavWindowProbe::PointerImageArea() const { return {}; }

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

void ZavWindowProbe::Click() const { Xdo({"click", "1"}); }

void ZavWindowProbe::DoubleClick() const { Xdo({"click", "--repeat", "2", "--delay", "50", "1"}); }

void ZavWindowProbe::ParkPointer() const { Xdo({"mousemove", "--sync", "0", "0"}); }

// XTEST puts a key into the server's queue at once.
bool ZavWindowProbe::TypesWithinAFrame() const { return true; }

}  // namespace zav::e2e
