#pragma once

#include <QMargins>

class QWindow;

namespace zav::app {

// The frame the running window manager will put around `window`, caption
// bar included, in device pixels. Asked for before the window is mapped,
// so that it can open in its place and never move once seen; answered
// within a few milliseconds, waited for a fifth of a second at most. Empty
// without a window manager or with one that does not tell.
//
// Only on the xcb platform; `window` must be created and not yet shown.
// While it waits, Qt delivers the events that come, but for input, which
// waits for the next event loop.
QMargins RequestFrameExtents(const QWindow& window);

}  // namespace zav::app
