#pragma once

// Reading the pictures of either density in picture coordinates, which
// name the centres of the pixels at density 1: a picture pixel is made of
// density x density pixels of the picture's own.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <array>
#include <string>

#include "frames/picture_format.h"

namespace zav::frames::drawing::testing {

// Both densities the tool draws at, for the rows of a test table.
inline constexpr std::array<int, 2> Densities{SingleDensity, DoubleDensity};

// "1x" or "2x", for the names of test rows.
std::string DensityName(int density);

// A picture's density: its device pixel ratio, as the tool and the decoder
// set it.
int DensityOf(const QImage& picture);

// The row (or column) of the picture's own pixels whose centre lies nearest
// to picture coordinate `at`; of two equally near, the later one.
int NearestFine(double at, int density);
QPoint NearestFine(const QImage& picture, QPointF at);

// The colour a picture shows at the centre of picture pixel p: the mean of
// its own pixels that make up p, rounded.
QColor ColourAt(const QImage& picture, QPoint p);

}  // namespace zav::frames::drawing::testing
