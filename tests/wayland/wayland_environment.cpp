#include "wayland_environment.h"

#include "tests/e2e/session_probe.h"
#include "tests/support/wayland_window_probe.h"

namespace zav::e2e {
namespace {
WaylandSession* current = nullptr;
}

void SetSession(WaylandSession& session) { current = &session; }
WaylandSession& Session() { return *current; }

std::unique_ptr<WindowProbe> NewProbe() { return std::make_unique<WaylandWindowProbe>(Session()); }

}  // namespace zav::e2e
