#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include "frames/drawing/kinematics.h"

namespace zav::frames::drawing {

// A piston is drawn in its own coordinates (u, y): u along the axis from the
// centre of the piston pin toward the middle of the engine, y the picture
// row. Features are given for the upper half in pixel rows (first and last
// row covered); the lower half is their mirror image about the middle of the
// bore, so that the piston fills the bore rows exactly.
struct PistonRows {
  int first;
  int last;
};

struct PistonStrip {
  double uFrom;
  double uTo;
  PistonRows rows;
};

inline constexpr double PistonBackU = -40.0;
// The crown of the piston: the inner edge of its crown face.
inline constexpr double PistonFrontU = 306.5;
inline constexpr PistonRows PistonFullRows{BoreTop, BoreBottom};

inline constexpr PistonStrip OuterBlock{-35.0, 27.0, {142, 269}};
inline constexpr double OuterBlockCornerRadius = 10.0;
inline constexpr double OuterBlockShadeDepth = 15.0;

// Grey strips: the lips continue the edges of the outer block; the others
// lie under the inner part of the window and along the shoulder.
inline constexpr PistonStrip Lip{28.0, 44.0, {137, 152}};
inline constexpr PistonStrip WindowStrip{100.0, 136.0, {145, 153}};
inline constexpr PistonStrip ShoulderStrip{136.0, 172.0, {141, 152}};

// Windows through the section band; their inner end slants out toward the
// top of the bore.
inline constexpr PistonRows WindowRows{BoreTop, 143};
inline constexpr double WindowOuterU = 44.0;
inline constexpr double WindowInnerU = 124.0;
inline constexpr double WindowInnerTopU = 140.0;

// The slot: semicircular ends about these offsets on the axis.
inline constexpr double SlotOuterCentreU = 71.5;
inline constexpr double SlotInnerCentreU = 161.0;
inline constexpr double SlotRadius = 37.5;

// The section band; the barrel begins below its last row.
inline constexpr PistonRows SectionBandRows{BoreTop, 141};
inline constexpr double TickMarksU[] = {-36.0, -26.0, 220.0, 292.0, 300.0};
inline constexpr double TickMarkWidth = 3.0;

// In pixel-centre coordinates, the top edge of a row and the bottom edge of one.
constexpr double TopEdge(int row) { return row - 0.5; }
constexpr double BottomEdge(int row) { return row + 0.5; }

// y of the middle of the bore, about which the lower half mirrors the upper.
inline constexpr double BoreMiddleY =
    (TopEdge(PistonFullRows.first) + BottomEdge(PistonFullRows.last)) / 2.0;

QRectF StripRect(const PistonStrip& strip);

// The upper-half rectangle of a strip together with its mirror image.
QPainterPath MirroredStrip(const PistonStrip& strip);

// The part of the piston that is solid: its whole extent less the windows
// and the slot, where the bore behind shows through.
QPainterPath PistonSilhouette();
QPainterPath PistonWindows();
QPainterPath PistonSlot();

// The inside of the skirt behind the crown, bounded by the shoulder, the
// groove and the crown corner.
QPainterPath PistonBarrel();

// Maps the piston's own coordinates into pixel-centre picture coordinates for the
// piston of one side with its pin at pinX.
QTransform PistonPlacement(Side side, double pinX);

}  // namespace zav::frames::drawing
