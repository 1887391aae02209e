#pragma once

#include <QRectF>

#include <vector>

class QPainter;

namespace zav::frames::drawing {

// The density of the picture a painter paints on: how many of the
// picture's own pixels make one picture pixel across (1 or 2). Painters on
// a picture of density 2 still take picture coordinates.
int DensityOf(const QPainter& painter);

// One row or column of the picture's own pixels: its number in the
// picture, its centre in picture coordinates (which name the centres of
// the pixels at density 1) and its width in picture pixels (1 / density).
struct FineLine {
  int index = 0;
  double centre = 0.0;
  double width = 1.0;
};

// Where the centre of row (or column) `index` of the picture's own pixels
// lies in picture coordinates: (index + 0.5) / density - 0.5.
double FineCentre(int index, int density);

// The rows (or columns) of the picture's own pixels that make up picture
// rows (or columns) `first` to `last`, both whole and both included, in
// order. At density 1 they are those rows themselves; at density 2 each
// picture row is split into two, centred a quarter of a pixel either side
// of it.
std::vector<FineLine> FineLines(double first, double last, int density);

// The row `row` from picture column `left` to `right`, both included, and
// the column `column` from picture row `top` to `bottom`: the whole fine
// line in picture coordinates, for a painter that maps pixel centres to
// whole coordinates.
QRectF FineRow(const FineLine& row, double left, double right);
QRectF FineColumn(const FineLine& column, double top, double bottom);

}  // namespace zav::frames::drawing
