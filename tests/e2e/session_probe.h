#pragma once

#include <memory>

#include "tests/support/window_probe.h"

namespace zav::e2e {

// A probe on the window system of this test program. The cases that hold
// on every window system call it; each test program that runs them says
// which probe it makes.
std::unique_ptr<WindowProbe> NewProbe();

}  // namespace zav::e2e
