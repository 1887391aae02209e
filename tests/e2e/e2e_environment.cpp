#include "e2e_environment.h"

#include "session_probe.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {
XServer* current = nullptr;
}

void SetServer(XServer& server) { current = &server; }
XServer& Server() { return *current; }

std::unique_ptr<WindowProbe> NewProbe() { return std::make_unique<ZavWindowProbe>(Server()); }

std::string Text(QRect rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
         std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

void EachSession::SetUp() {
  if (GetParam().manager) {
    Server().StartWindowManager();
  }
}

void EachSession::TearDown() { Server().StopWindowManager(); }

}  // namespace zav::e2e
