#pragma once

#include <QImage>
#include <QPointF>
#include <QTransform>

namespace zav::frames::drawing {

// The application icon is a square cut out of the picture around the left
// crank mechanism at this crank angle (frame 4): the counterweight stands
// above the housing, the big end dips below it and the rod slants down.
inline constexpr double IconCrankAngleDeg = 80.0;

// Icons smaller than this show a closer cut-out with a plainer piston, so
// that the parts stay a few pixels wide.
inline constexpr int IconCloseUpBelow = 48;

// Maps picture coordinates (pixel centres) onto an icon of size x size
// pixels, counted from pixel corners as QPainter does.
QTransform IconPlacement(int size);

// The dark rounded square everything is drawn on; outside it the icon is
// transparent. It keeps a margin of 1/32 of the side, in whole pixels.
QRectF IconGroundRect(int size);

// The icon drawn at size x size pixels (size >= 16), not scaled from another
// size: the housing walls are kept to whole pixel rows and at least one row
// thick, so that they stay crisp at the smallest sizes.
QImage DrawAppIcon(int size);

}  // namespace zav::frames::drawing
