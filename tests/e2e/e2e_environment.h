#pragma once

#include "tests/support/x_server.h"

namespace zav::e2e {

// The X server of this test program.
void SetServer(XServer& server);
XServer& Server();

}  // namespace zav::e2e
