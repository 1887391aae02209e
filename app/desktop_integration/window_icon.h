#pragma once

#include <QIcon>

namespace zav::app {

// The program's own icon, drawn by the build and compiled in at the sizes
// window managers ask for; decoded at the call, nothing read from disk.
// Needs the application object.
QIcon BuiltinWindowIcon();

}  // namespace zav::app
