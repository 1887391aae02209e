#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zav::app {

// What decides where the window opens. Qt's logical pixels, except the
// frame, which a window manager reports in device pixels.
struct PlacementInput {
  QRect screen;
  // The part of the screen free of panels and docks.
  QRect available;
  QSize client;
  // The window manager's frame around the client area, caption bar
  // included; none without a window manager.
  QMargins frame;
  // Device pixels per logical pixel.
  double scale = 1;
};

// The client area's top-left corner, in logical pixels, that puts the whole
// window, frame included, at the centre of the screen, to the pixel where
// the sizes are even. In a direction where the window is larger than the
// available area it stands against that area's left or top edge instead,
// so that its top-left corner and its caption bar stay within reach. On a
// scaled screen the frame is rounded up to whole logical pixels.
QPoint ClientTopLeft(const PlacementInput& input);

}  // namespace zav::app
