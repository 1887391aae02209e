// The application icon read back from its pixels: the rounded ground with
// clear corners, and the parts of the crank mechanism in the colours of the
// pictures where the engine's geometry puts them, at the smallest and the
// largest size.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frames/drawing/app_icon.h"
#include "frames/drawing/kinematics.h"
#include "frames/drawing/scene_geometry.h"

namespace zav::frames::drawing::testing {
namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

TEST(AppIcon, IsSquareOfTheAskedSize) {
  for (const int size : IconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = DrawAppIcon(size);
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    EXPECT_TRUE(icon.hasAlphaChannel());
  }
}

TEST(AppIcon, CornersAreClearAndTheGroundIsSolid) {
  for (const int size : IconSizes) {
    SCOPED_TRACE(size);
    const QImage icon = DrawAppIcon(size);
    const int last = size - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    // Just inside the middle of each edge of the ground, and its centre.
    const QRect ground = IconGroundRect(size).toRect();
    const int midX = size / 2;
    const int midY = size / 2;
    for (const QPoint inside :
         {QPoint(midX, ground.top()), QPoint(midX, ground.bottom()), QPoint(ground.left(), midY),
          QPoint(ground.right(), midY), QPoint(midX, midY)}) {
      EXPECT_EQ(qAlpha(icon.pixel(inside)), 255) << inside.x() << "," << inside.y();
    }
  }
}

TEST(AppIcon, KeepsAClearMarginFromThirtyTwoPixelsOn) {
  for (const int size : {32, 64, 256}) {
    SCOPED_TRACE(size);
    const QImage icon = DrawAppIcon(size);
    const int margin = size / 32;
    for (int i = 0; i < size; ++i) {
      ASSERT_EQ(qAlpha(icon.pixel(i, margin - 1)), 0) << "top row, column " << i;
      ASSERT_EQ(qAlpha(icon.pixel(margin - 1, i)), 0) << "left column, row " << i;
    }
  }
}

// Where a part must show: a picture point inside it, mapped onto the icon.
struct PartShows {
  const char* name;
  int size;
  QPointF picturePoint;
  QColor colour;
};

QPointF IconCrankPin() { return CrankPin(Side::Left, IconCrankAngleDeg); }
QPointF IconPistonPin() { return PistonPin(Side::Left, IconCrankAngleDeg); }

// On the counterweight's middle line, beyond the crank centre and above the
// top wall of the housing.
QPointF CounterweightAboveTheHousing() {
  const QPointF away = CrankCentre(Side::Left) - IconCrankPin();
  return CrankCentre(Side::Left) + away * (90.0 / std::hypot(away.x(), away.y()));
}

std::vector<PartShows> Parts() {
  const QPointF topWall(IconPistonPin().x(), (HousingTop + BoreTop) / 2.0);
  const QPointF bottomWall(IconPistonPin().x(), (HousingBottom + BoreBottom) / 2.0);
  const QPointF rodMiddle = (IconPistonPin() + IconCrankPin()) / 2.0;
  const QPointF pinRing = IconPistonPin() - QPointF(0.0, 15.0);
  std::vector<PartShows> parts;
  for (const int size : {16, 256}) {
    parts.push_back({"crank pin", size, IconCrankPin(), Blue});
    parts.push_back({"rod", size, rodMiddle, Orange});
    parts.push_back({"top wall", size, topWall, LightGreen});
    parts.push_back({"bottom wall", size, bottomWall, LightGreen});
  }
  // Less than a pixel of these is left at 16 px.
  parts.push_back({"counterweight", 256, CounterweightAboveTheHousing(), Blue});
  parts.push_back({"piston-pin ring", 256, pinRing, Red});
  parts.push_back({"piston-pin bore", 256, IconPistonPin(), LightGreen});
  return parts;
}

int ColourDistance(QRgb pixel, const QColor& colour) {
  return std::max({std::abs(qRed(pixel) - colour.red()), std::abs(qGreen(pixel) - colour.green()),
                   std::abs(qBlue(pixel) - colour.blue())});
}

// The closest match to the colour within a pixel or two of the point, which
// absorbs antialiasing and the walls kept to whole pixel rows.
int NearestMatch(const QImage& icon, QPointF iconPoint, const QColor& colour) {
  const int reach = std::max(1, icon.width() / 128);
  const QPoint centre(static_cast<int>(iconPoint.x()), static_cast<int>(iconPoint.y()));
  int best = 255;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p = centre + QPoint(dx, dy);
      if (icon.rect().contains(p) && qAlpha(icon.pixel(p)) == 255) {
        best = std::min(best, ColourDistance(icon.pixel(p), colour));
      }
    }
  }
  return best;
}

constexpr int ColourTolerance = 8;

TEST(AppIcon, ShowsEachPartInItsColour) {
  for (const PartShows& part : Parts()) {
    SCOPED_TRACE(std::string(part.name) + " at " + std::to_string(part.size) + " px");
    const QImage icon = DrawAppIcon(part.size);
    const QPointF at = IconPlacement(part.size).map(part.picturePoint);
    ASSERT_TRUE(icon.rect().contains(at.toPoint())) << at.x() << "," << at.y();
    EXPECT_LE(NearestMatch(icon, at, part.colour), ColourTolerance) << at.x() << "," << at.y();
  }
}

// The ground below the housing, under the back of the piston.
TEST(AppIcon, GroundIsDarkBelowTheHousing) {
  for (const int size : {16, 256}) {
    SCOPED_TRACE(size);
    const QImage icon = DrawAppIcon(size);
    const QPointF below(IconPistonPin().x(), HousingBottom + 20.0);
    const QRgb pixel = icon.pixel(IconPlacement(size).map(below).toPoint());
    EXPECT_EQ(qAlpha(pixel), 255);
    EXPECT_LT(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}), 48);
  }
}

}  // namespace
}  // namespace zav::frames::drawing::testing
