#pragma once

namespace zav::app {

// Who draws the window's caption bar on Wayland, decided before Qt starts.
//
// Where the compositor draws caption bars itself (it offers xdg-decoration:
// sway, KDE Plasma) and Qt is older than 6.8.3, Qt is told so beforehand:
// Qt 6.4's Wayland plugin loads its OpenGL buffer integration (Mesa and its
// LLVM) when the first window shows, only to ask whether it may draw one
// (QWaylandDisplay::supportsWindowDecoration; 6.8.3 no longer does, at the
// latest): some 95 ms before the first frame and 50 MB of memory, for a
// program that never draws with OpenGL.
//
// Where it draws none (GNOME's mutter, weston), Qt would draw its own,
// which centres the caption and so clips both of its ends and offers a
// maximise button on a fixed-size window (Qt 6.4's bradient caption bar,
// and still 6.12's), and before 6.8.3 costs that OpenGL load too. There,
// when Qt would pick Wayland by itself (QT_QPA_PLATFORM unset) and
// XWayland is there (DISPLAY set), the program runs through XWayland
// instead, where the compositor draws the caption bar as for its other X11
// windows and the window opens centred.
//
// What the user set (QT_QPA_PLATFORM, QT_WAYLAND_DISABLE_WINDOWDECORATION)
// stays as set, and on X11 nothing changes. Call once, before the
// application object is made.
void ChooseCaptionBar();

}  // namespace zav::app
