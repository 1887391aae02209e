#pragma once

#include "tests/support/weston_session.h"

namespace zav::e2e {

// The weston session of this test program.
void SetSession(WestonSession& session);
WestonSession& Session();

}  // namespace zav::e2e
