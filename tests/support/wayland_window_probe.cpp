#include "tests/support/wayland_window_probe.h"

#include <QJsonArray>

#include <stdexcept>

#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// The node of sway's tree that belongs to process `pid`, searched through
// the tiled and the floating children; empty if none does.
QJsonObject NodeOf(const QJsonObject& node, qint64 pid) {
  if (node.value("pid").toInteger() == pid) {
    return node;
  }
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const auto& child : node.value(children).toArray()) {
      QJsonObject found = NodeOf(child.toObject(), pid);
      if (!found.isEmpty()) {
        return found;
      }
    }
  }
  return {};
}

QRect RectOf(const QJsonValue& value) {
  const QJsonObject rect = value.toObject();
  return {rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
          rect.value("height").toInt()};
}

}  // namespace

WaylandWindowProbe::WaylandWindowProbe(WaylandSession& session)
    : session_(session), pointer_(session) {}

std::vector<std::string> WaylandWindowProbe::SessionEnvironment() const {
  return session_.QtClientEnvironment();
}

QJsonObject WaylandWindowProbe::WindowNode() const {
  return NodeOf(session_.Query("get_tree").object(), Program().Pid());
}

void WaylandWindowProbe::CommandWindow(const std::string& command) const {
  session_.Command("[pid=" + std::to_string(Program().Pid()) + "] " + command);
}

void WaylandWindowProbe::WaitForWindow() {
  if (!WaitUntil([this] { return WindowShown(); }, 20s)) {
    throw std::runtime_error("no window: " + Program().Output());
  }
}

bool WaylandWindowProbe::WindowShown() const { return WindowNode().value("visible").toBool(); }

QRect WaylandWindowProbe::LookUpClientGeometry() const {
  // "rect" is the window's place in the layout without its caption bar,
  // "window_rect" the client's place within it.
  const QJsonObject node = WindowNode();
  const QRect window = RectOf(node.value("rect"));
  return RectOf(node.value("window_rect")).translated(window.topLeft());
}

QImage WaylandWindowProbe::GrabClient() const { return session_.Grab(ClientGeometry()); }

// The compositor draws the pointer into the output, and a grab of the
// output shows it: an arrow some 24 pixels high from the pointer's place
// down and to the right, twice that at scale 2. The area has room to spare.
QRect WaylandWindowProbe::PointerImageArea() const {
  const QRect client = ClientGeometry();
  const int scale = session_.OutputScale();
  return {(pointerAt_ - client.topLeft() - QPoint(8, 8)) * scale, QSize(48, 48) * scale};
}

void WaylandWindowProbe::Type(const std::string& keyName) const {
  // wtype brings its own keyboard, which the seat has only while it runs;
  // a key pressed before the program has bound to it would be lost, so
  // wtype waits a little first.
  ChildProcess wtype({"wtype", "-s", "250", "-k", keyName}, session_.ClientEnvironment());
  wtype.WaitExit(10s);
}

void WaylandWindowProbe::MoveTo(int column, int row) const {
  pointerAt_ = ClientGeometry().topLeft() + QPoint(column, row);
  pointer_.MoveTo(pointerAt_);
}

void WaylandWindowProbe::PassPointerOver(int column, int row) const {
  pointer_.MoveTo(ClientGeometryNow().topLeft() + QPoint(column, row));
  ParkPointer();
}

void WaylandWindowProbe::Click() const {
  pointer_.Press();
  pointer_.Release();
}

void WaylandWindowProbe::DoubleClick() const {
  Click();
  Click();
}

void WaylandWindowProbe::ParkPointer() const {
  pointerAt_ = {0, 0};
  pointer_.MoveTo(pointerAt_);
}

// The compositor copies its output as it last drew it. On sway's headless
// output, frames that the program committed 100 ms apart (its protocol log
// says so) were found two at a time by looks 20 to 40 ms apart: one grab
// showed a frame that had already gone.

// wtype waits a quarter of a second before each key: longer than a frame.
bool WaylandWindowProbe::TypesWithinAFrame() const { return false; }

}  // namespace zav::e2e
