#pragma once

#include "app/desktop_integration/window_system_choice.h"

namespace zav::app {

// The window system to ask Qt for, found before Qt starts: the compositor
// is asked what it draws and how its outputs are scaled, the X server's
// Xft.dpi only where that decides (see ChooseWindowSystem). Call once,
// before the application object is made.
WindowSystemChoice ChooseWindowSystem();

// What Qt's -platform takes for the choice: none where Qt decides. A
// native client falls back to XWayland where Qt has no Wayland support.
const char* QtPlatformArgument(WindowSystem system);

// Tells Qt, before it starts, to draw no caption bar where the compositor
// draws it. Qt before 6.8.3 (6.4 among them) loads its OpenGL support (Mesa
// and its LLVM) when the first window shows, only to ask whether it may
// draw one (QWaylandDisplay::supportsWindowDecoration): some 95 ms before
// the first frame and 50 MB of memory, for a program that never draws with
// OpenGL. Such a Qt offers no other means than its environment variable;
// one the user set stays as set. A later Qt asks no more: nothing to do.
void LeaveCaptionBarToCompositor(const WindowSystemChoice& choice);

}  // namespace zav::app
