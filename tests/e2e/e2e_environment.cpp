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

}  // namespace zav::e2e
