#pragma once

#include "app/desktop_integration/window_system_choice.h"

namespace zav::app {

// The window system to ask Qt for, found before Qt starts: the compositor
// is asked what it draws (see ChooseWindowSystem). Call once, before the
// application object is made.
WindowSystemChoice ChooseWindowSystem();

// What Qt's -platform takes for the choice: none where Qt decides. A
// native client falls back to XWayland where Qt has no Wayland support.
const char* QtPlatformArgument(WindowSystem system);

// Whether the window is to draw a caption bar of its own: where the
// compositor draws none, and this Qt's own caption bar falls short. Qt's
// Wayland caption bars, "bradient" and from Qt 6.5 "adwaita", centre the
// caption and clip it at both ends, so that a long one loses its start, and
// offer minimise and maximise on a window of one size, which then jumps to
// the corner and back as Qt leaves the maximised state the compositor gave
// it. qtwayland's plugins as of 6.12 (its development branch, read in
// December 2026) still do both; the next version has to be read again
// before it is let draw the caption bar.
bool OwnCaptionBarWanted(const WindowSystemChoice& choice);

// Tells Qt, before it starts, to draw no caption bar where the compositor
// or the window draws it. Qt before 6.8.3 (6.4 among them) loads its OpenGL
// support (Mesa and its LLVM) when the first window shows, only to ask
// whether it may draw one (QWaylandDisplay::supportsWindowDecoration), even
// for a window without a frame: some 95 ms before the first frame and 50 MB
// of memory, for a program that never draws with OpenGL. Such a Qt offers
// no other means than its environment variable; one the user set stays as
// set. A later Qt asks no more: nothing to do.
void SwitchOffQtCaptionBar(const WindowSystemChoice& choice);

}  // namespace zav::app
