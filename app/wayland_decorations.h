#pragma once

namespace zav::app {

// Qt's Wayland plugin loads its OpenGL buffer integration (Mesa and its
// LLVM) when the first window shows, only to ask whether it may draw window
// decorations itself: some 95 ms before the first frame and 50 MB of
// memory, for a program that never draws with OpenGL. Where the compositor
// offers to draw decorations itself (xdg-decoration), Qt asks it to and
// draws none; there Qt is told so beforehand and the load never happens.
// Elsewhere, and on X11, nothing changes. Call once the application object
// exists and before any window shows.
void SkipUnusedDecorationSupport();

}  // namespace zav::app
