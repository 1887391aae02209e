#pragma once

#include "tests/support/wayland_session.h"

namespace zav::e2e {

// The Wayland session of this test program.
void SetSession(WaylandSession& session);
WaylandSession& Session();

}  // namespace zav::e2e
