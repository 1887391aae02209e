// The connecting rods as drawn: both eyes and the narrowest width across
// the rod, read from the pixels of the frames in which the rods lie along
// the axis.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "drawn_frames.h"
#include "engine/crank_angle.h"
#include "frames/drawing/fine_pixels.h"
#include "frames/drawing/kinematics.h"
#include "picture_reading.h"

namespace zav::frames::drawing::testing {
namespace {

const QRgb OrangePaint = qRgb(231, 151, 62);

// How much of `mixed` is `paint` laid over `under`: the projection of the
// colour differences, 0 to 1.
double ShareOf(QRgb paint, QRgb mixed, QRgb under) {
  const double dr = qRed(paint) - qRed(under);
  const double dg = qGreen(paint) - qGreen(under);
  const double db = qBlue(paint) - qBlue(under);
  const double dot = (qRed(mixed) - qRed(under)) * dr + (qGreen(mixed) - qGreen(under)) * dg +
                     (qBlue(mixed) - qBlue(under)) * db;
  const double norm = dr * dr + dg * dg + db * db;
  return norm == 0.0 ? 0.0 : std::clamp(dot / norm, 0.0, 1.0);
}

// Where the run of orange that starts at pixel `from` of the picture's own
// and goes by the unit `step` ends, in picture coordinates: past the last
// orange pixel by half a pixel and by the share of the next pixel that is
// orange, judged against the pixel beyond it.
QPointF OrangeEdge(const QImage& frame, QPoint from, QPoint step) {
  if (PaintOf(frame.pixel(from)) != Paint::Orange) {
    ADD_FAILURE() << "no rod at " << from.x() << ", " << from.y();
    return QPointF(from);
  }
  QPoint last = from;
  while (PaintOf(frame.pixel(last + step)) == Paint::Orange) {
    last += step;
  }
  const double share = ShareOf(OrangePaint, frame.pixel(last + step), frame.pixel(last + 2 * step));
  const int density = DensityOf(frame);
  const QPointF centre(FineCentre(last.x(), density), FineCentre(last.y(), density));
  return centre + (0.5 + share) / density * QPointF(step);
}

// Width across a level rod at column x, measured from a point inside it.
double WidthAt(const QImage& frame, double x, double y) {
  const QPoint inside = NearestFine(frame, {x, y});
  return OrangeEdge(frame, inside, {0, 1}).y() - OrangeEdge(frame, inside, {0, -1}).y();
}

// A rod in a frame where it lies along the axis, drawn at one density.
struct LevelRod {
  std::string name;
  int k;
  Side side;
  int density;

  const QImage& Frame() const { return DrawnFrame(k, density); }
  QPointF SmallEnd() const { return PistonPin(side, engine::CrankAngleDegrees(k)); }
  QPointF BigEnd() const { return CrankPin(side, engine::CrankAngleDegrees(k)); }
  // +1 where the big end lies to the right of the small end.
  int Along() const { return BigEnd().x() > SmallEnd().x() ? 1 : -1; }
  // The pixel of the picture's own nearest to a point.
  QPoint Pixel(double x, double y) const { return NearestFine(Frame(), {x, y}); }
};
void PrintTo(const LevelRod& rod, std::ostream* out) { *out << rod.name; }

class DrawnRod : public ::testing::TestWithParam<LevelRod> {};

// An edge read from its anti-aliased pixel is good to about a tenth of a
// pixel of the picture's own. Each eye is measured outside the ring or crank
// pin on it, along the axis away from the other eye and square to the axis.
constexpr double EyeRadiusPx = 0.2;

TEST_P(DrawnRod, SmallEndEyeHasItsRadius) {
  const LevelRod& rod = GetParam();
  const QPointF pin = rod.SmallEnd();
  const QPointF outward =
      OrangeEdge(rod.Frame(), rod.Pixel(pin.x() - rod.Along() * 26.0, pin.y()), {-rod.Along(), 0});
  const double tolerance = EyeRadiusPx / rod.density;
  EXPECT_NEAR(std::abs(outward.x() - pin.x()), 32.3, tolerance) << "along the axis";
  const QPointF up = OrangeEdge(rod.Frame(), rod.Pixel(pin.x(), pin.y() - 26.0), {0, -1});
  EXPECT_NEAR(pin.y() - up.y(), 32.3, tolerance) << "square to the axis";
}

TEST_P(DrawnRod, BigEndEyeHasItsRadius) {
  const LevelRod& rod = GetParam();
  const QPointF pin = rod.BigEnd();
  const QPointF outward =
      OrangeEdge(rod.Frame(), rod.Pixel(pin.x() + rod.Along() * 37.0, pin.y()), {rod.Along(), 0});
  const double tolerance = EyeRadiusPx / rod.density;
  EXPECT_NEAR(std::abs(outward.x() - pin.x()), 44.5, tolerance) << "along the axis";
  const QPointF down = OrangeEdge(rod.Frame(), rod.Pixel(pin.x(), pin.y() + 37.0), {0, 1});
  EXPECT_NEAR(down.y() - pin.y(), 44.5, tolerance) << "square to the axis";
}

// Only in frame 0: in frame 9 the edge of the journal, seen through the
// slot, runs along both edges of the rod near its waist, and the edge
// pixels cannot be read against the pixels beyond them.
class DrawnRodWaist : public DrawnRod {};

// 44 px wide at 44 px from the small-end centre, and nowhere between the
// eyes narrower: the measured widths either side are 46 px at 34 and 48 px
// at 54.
TEST_P(DrawnRodWaist, NarrowestAcross44PxFromTheSmallEnd) {
  const LevelRod& rod = GetParam();
  const QPointF pin = rod.SmallEnd();
  const double waist = WidthAt(rod.Frame(), pin.x() + rod.Along() * 44.0, pin.y());
  EXPECT_NEAR(waist, 44.0, 0.3 / rod.density);
  for (int s = 24; s <= 74; ++s) {
    EXPECT_GE(WidthAt(rod.Frame(), pin.x() + rod.Along() * s, pin.y()), waist - 0.2 / rod.density)
        << "at " << s;
  }
}

// Each rod of a level frame, at both densities.
std::vector<LevelRod> RodsOf(std::initializer_list<int> frames) {
  std::vector<LevelRod> rods;
  for (const int density : Densities) {
    for (const int k : frames) {
      for (const auto& [side, name] : {std::pair(Side::Left, "left"), {Side::Right, "right"}}) {
        rods.push_back(
            {std::string(name) + "_rod_frame_" + std::to_string(k) + "_at_" + DensityName(density),
             k, side, density});
      }
    }
  }
  return rods;
}

INSTANTIATE_TEST_SUITE_P(LevelFrames, DrawnRod, ::testing::ValuesIn(RodsOf({0, 9})),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Frame0, DrawnRodWaist, ::testing::ValuesIn(RodsOf({0})),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zav::frames::drawing::testing
