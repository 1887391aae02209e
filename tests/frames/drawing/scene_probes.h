#pragma once

// The points of the still scene at which the tests look, shared by the
// tests of the drawn pictures and of the decoded built-in pictures.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <ostream>
#include <string>
#include <vector>

namespace zav::frames::drawing::testing {

// A picture pixel the scene gives a colour for. `tolerance` is the largest
// channel difference the drawing may show there (gradients and
// anti-aliasing), at any density; `fine` marks detail a few pixels wide
// that JPEG coding blurs.
struct ColourProbe {
  std::string name;
  QPoint at;
  QColor expected;
  int tolerance;
  bool fine;
};
std::vector<ColourProbe> StillColourProbes();
inline void PrintTo(const ColourProbe& probe, std::ostream* out) { *out << probe.name; }

// A probe's tolerance for the colour a picture of the given density shows
// at its pixel (see ColourAt). At density 2 that colour is the mean of
// pixels a quarter of a pixel either side of the probe's point, and where
// a shading bends there, such as at a stop of the red tube's profile, the
// mean departs from the colour at the bend by up to one channel level.
int ToleranceAt(const ColourProbe& probe, int density);

// A line across a pipe: a point on its centre line, the unit direction
// toward the outside of the bend, its half width and its colours.
struct PipeSection {
  std::string name;
  QPointF centre;
  QPointF outward;
  double halfWidth;
  QColor outline;
  QColor edge;
  QColor middle;
  bool highlight;
};
std::vector<PipeSection> PipeSections();
inline void PrintTo(const PipeSection& section, std::ostream* out) { *out << section.name; }

// The colour across a pipe section at distance `across` from its centre
// line (positive toward the outside of the bend): of the picture's own
// pixels within two of them of the section's line, the one whose centre
// lies closest to that distance.
QColor AcrossPipe(const QImage& picture, const PipeSection& section, double across);

// Areas that no moving part ever covers or shows through, in any frame. The
// `wholeCells` ones consist of whole 16 x 16 cells of JPEG coding, so that
// their coded form too is the same in every frame.
struct StillArea {
  std::string name;
  QRect area;
  bool wholeCells;
};
std::vector<StillArea> StillAreas();

// Pixels of the picture's own outside the drawn edges (DrawingLeft to
// DrawingBottom) whose channels exceed `limit`.
int BrightPixelsOutsideDrawing(const QImage& picture, int limit);

// Gtest-safe form of a row name.
std::string TestName(const std::string& name);

// Largest difference of the red, green and blue channels.
int ChannelDistance(const QColor& a, const QColor& b);

// Names and the given text of a colour, for failure messages.
std::string Describe(const QColor& colour);

}  // namespace zav::frames::drawing::testing
