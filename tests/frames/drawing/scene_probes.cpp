#include "scene_probes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "frames/drawing/angles.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/pipe_geometry.h"
#include "frames/drawing/scene_geometry.h"
#include "frames/picture_format.h"
#include "picture_reading.h"

namespace zav::frames::drawing::testing {
namespace {

constexpr QColor LightGreen{165, 211, 102};
constexpr QColor DomeFar{36, 60, 2};
constexpr QColor DomeNear{137, 174, 79};

QColor Between(const QColor& a, const QColor& b, double t) {
  return QColor(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * t)),
                static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * t)),
                static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

QPointF AtAngle(double deg) { return {std::cos(Radians(deg)), std::sin(Radians(deg))}; }

}  // namespace

std::vector<ColourProbe> StillColourProbes() {
  return {
      // The bore-surface shading rows, between the port columns.
      {"bore row 134", {500, 134}, QColor(46, 72, 7), 1, true},
      {"bore row 140", {500, 140}, QColor(87, 112, 46), 1, false},
      {"bore row 145, between two rows", {500, 145}, QColor(103, 131, 60), 1, false},
      {"bore row 150", {500, 150}, QColor(119, 150, 74), 1, false},
      {"bore row 160", {500, 160}, QColor(136, 173, 80), 1, false},
      {"bore row 170", {500, 170}, QColor(150, 187, 91), 1, false},
      {"bore row 180", {500, 180}, QColor(159, 200, 96), 1, false},
      {"bore row 190", {500, 190}, QColor(165, 207, 97), 1, false},
      {"bore row 205", {500, 205}, QColor(168, 210, 102), 1, false},
      {"bore row 230", {500, 230}, QColor(158, 199, 95), 1, false},
      {"bore row 250", {500, 250}, QColor(138, 173, 83), 1, false},
      {"bore row 260", {500, 260}, QColor(119, 150, 70), 1, false},
      {"bore row 270", {500, 270}, QColor(91, 113, 51), 1, false},
      {"bore row 277", {500, 277}, QColor(41, 61, 10), 1, true},
      {"bore row 140 at the left end", {52, 140}, QColor(87, 112, 46), 1, true},
      {"bore row 250 at the right end", {948, 250}, QColor(138, 173, 83), 1, true},
      // The walls.
      {"top wall, first row", {300, 125}, LightGreen, 0, true},
      {"top wall, middle row", {300, 129}, LightGreen, 0, false},
      {"top wall, last row", {300, 133}, LightGreen, 0, true},
      {"bottom wall, first row", {700, 278}, LightGreen, 0, true},
      {"bottom wall, last row", {700, 285}, LightGreen, 0, true},
      {"left end wall, outer column", {48, 240}, LightGreen, 0, true},
      {"left end wall, inner column", {50, 240}, LightGreen, 0, true},
      {"right end wall, inner column", {950, 240}, LightGreen, 0, true},
      {"right end wall, outer column", {952, 240}, LightGreen, 0, true},
      // The domes: olive from the far edge to the wall, in a light green rim.
      {"upper large dome rim", {425, 76}, LightGreen, 2, true},
      {"upper large dome face by its far edge", {425, 80}, DomeFar, 10, false},
      {"upper large dome face halfway", {425, 101}, Between(DomeFar, DomeNear, 0.5), 5, false},
      {"upper large dome face next to the wall", {425, 124}, DomeNear, 6, false},
      {"lower large dome face next to the wall", {425, 286}, DomeNear, 6, false},
      {"lower large dome rim", {391, 300}, LightGreen, 2, true},
      {"lower large dome face, no rim over the loop pipe",
       {398, 322},
       Between(DomeNear, DomeFar, 0.78),
       8,
       true},
      {"lower large dome face down to row 328",
       {425, 327},
       Between(DomeNear, DomeFar, 0.88),
       8,
       false},
      {"lower small dome rim", {574, 315}, LightGreen, 3, true},
      {"lower small dome face next to the wall", {574, 287}, DomeNear, 8, false},
      {"upper small dome below the red tube",
       {574, 114},
       Between(DomeFar, DomeNear, 0.6),
       12,
       true},
      // The red tube across its width.
      {"red tube left edge line", {550, 50}, QColor(250, 89, 97), 0, true},
      {"red tube right edge line", {597, 50}, QColor(250, 89, 97), 0, true},
      {"red tube dark red inside the left edge", {552, 50}, QColor(100, 0, 0), 0, true},
      {"red tube highlight, column 573", {573, 50}, QColor(255, 80, 78), 0, false},
      {"red tube highlight, column 574", {574, 50}, QColor(255, 80, 78), 0, false},
      {"red tube dark red at column 593", {593, 50}, QColor(86, 0, 0), 0, true},
  };
}

int ToleranceAt(const ColourProbe& probe, int density) {
  return probe.tolerance + (density == SingleDensity ? 0 : 1);
}

std::vector<PipeSection> PipeSections() {
  constexpr double half = PipeWidth / 2.0;
  constexpr QColor flaredOutline{255, 255, 255};
  constexpr QColor slate{57, 71, 84};
  constexpr QColor cyan{140, 211, 217};
  constexpr QColor loopEdge{49, 63, 63};
  constexpr QColor loopOutline{205, 213, 212};
  constexpr QColor loopMiddle{199, 213, 213};
  const QPointF climbInward = [] {
    const QPointF along = Unit(FlaredClimbOuterHigh - FlaredClimbOuterLow);
    return QPointF(-along.y(), along.x());
  }();
  const QPointF climbEdge = (FlaredClimbOuterLow + FlaredClimbOuterHigh) / 2.0;
  return {
      {"flared pipe in its bend", FlaredBendCentre + (FlaredBendOuterRadius - half) * AtAngle(180),
       AtAngle(180), half, flaredOutline, slate, cyan, true},
      {"flared pipe in its climb", climbEdge + half * climbInward, -climbInward, half,
       flaredOutline, slate, cyan, true},
      {"loop pipe in its left bend", LoopBendCentre + (LoopBendOuterRadius - half) * AtAngle(135),
       AtAngle(135), half, loopOutline, loopEdge, loopMiddle, false},
      {"loop pipe in its straight run",
       {300, LoopBendCentre.y() + LoopBendOuterRadius - half},
       {0, 1},
       half,
       loopOutline,
       loopEdge,
       loopMiddle,
       false},
  };
}

QColor AcrossPipe(const QImage& picture, const PipeSection& section, double across) {
  const int density = DensityOf(picture);
  const QPointF target = section.centre + across * section.outward;
  const QPointF along(-section.outward.y(), section.outward.x());
  const QPoint nearest = NearestFine(picture, target);
  QPoint best;
  double bestMiss = 1.0e9;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint p = nearest + QPoint(dx, dy);
      const QPointF off = QPointF(FineCentre(p.x(), density), FineCentre(p.y(), density)) - target;
      const double alongMiss = std::abs(off.x() * along.x() + off.y() * along.y());
      const double acrossMiss =
          std::abs(off.x() * section.outward.x() + off.y() * section.outward.y());
      if (alongMiss <= 2.0 / density && acrossMiss < bestMiss) {
        best = p;
        bestMiss = acrossMiss;
      }
    }
  }
  return picture.pixelColor(best);
}

std::vector<StillArea> StillAreas() {
  // Counterweights show only in rows 105 to 124 and 286 to 305, over
  // columns 198 to 318 and 685 to 801; big-end eyes reach 8 px past a wall
  // near them; pistons stay inside the bore, with their outer ends at
  // column 55.7 or further in (944.5 on the right); the upper flaps lie in
  // rows 149 to 199 near the end walls.
  return {
      {"above the counterweights", QRect(QPoint(0, 0), QPoint(999, 95)), true},
      {"below the counterweights", QRect(QPoint(0, 320), QPoint(999, 369)), true},
      {"upper domes and foot of the red tube", QRect(QPoint(384, 96), QPoint(607, 127)), true},
      {"lower domes", QRect(QPoint(384, 288), QPoint(607, 319)), true},
      {"top wall between the cranks", QRect(QPoint(320, 125), QPoint(680, 133)), false},
      {"bottom wall between the cranks", QRect(QPoint(320, 278), QPoint(680, 285)), false},
      {"left end of the bore, upper corner", QRect(QPoint(51, 134), QPoint(54, 146)), false},
      {"left end of the bore, lower part", QRect(QPoint(51, 202), QPoint(54, 277)), false},
      {"right end of the bore, upper corner", QRect(QPoint(946, 134), QPoint(949, 146)), false},
      {"right end of the bore, lower part", QRect(QPoint(946, 202), QPoint(949, 277)), false},
  };
}

int BrightPixelsOutsideDrawing(const QImage& picture, int limit) {
  const int density = DensityOf(picture);
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const int column = x / density;
      const int row = y / density;
      const bool drawn = column >= DrawingLeft && column <= DrawingRight && row >= DrawingTop &&
                         row <= DrawingBottom;
      if (!drawn && ChannelDistance(picture.pixelColor(x, y), Qt::black) > limit) {
        ++count;
      }
    }
  }
  return count;
}

std::string TestName(const std::string& name) {
  std::string out;
  for (const char c : name) {
    out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return out;
}

int ChannelDistance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

std::string Describe(const QColor& colour) {
  return std::to_string(colour.red()) + ", " + std::to_string(colour.green()) + ", " +
         std::to_string(colour.blue());
}

}  // namespace zav::frames::drawing::testing
