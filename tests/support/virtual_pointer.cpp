#include "tests/support/virtual_pointer.h"

#include <stdexcept>

#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> ToolCommand(const WaylandSession& session) {
  const QSize layout = session.LayoutSize();
  return {ZAV_VIRTUAL_POINTER, std::to_string(layout.width()), std::to_string(layout.height())};
}

}  // namespace

VirtualPointer::VirtualPointer(const WaylandSession& session)
    : tool_(ToolCommand(session), session.ClientEnvironment(), ChildInput::Pipe) {}

void VirtualPointer::MoveTo(QPoint at) {
  Perform("move " + std::to_string(at.x()) + " " + std::to_string(at.y()));
}

void VirtualPointer::Press() { Perform("press"); }

void VirtualPointer::Release() { Perform("release"); }

void VirtualPointer::Perform(const std::string& command) {
  ++performed_;
  const std::string answer = "ok " + std::to_string(performed_) + "\n";
  if (!tool_.Send(command + "\n") ||
      !WaitUntil([&] { return tool_.Output().find(answer) != std::string::npos; }, 10s)) {
    throw std::runtime_error("the virtual pointer did not " + command + ": " + tool_.Output());
  }
}

}  // namespace zav::e2e
