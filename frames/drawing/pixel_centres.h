#pragma once

#include <QPainter>

#include "frames/drawing/canvas.h"

namespace zav::frames::drawing {

// Picture coordinates name pixel centres; the painter's whole coordinates
// are pixel corners. While one of these lives, the painter takes picture
// coordinates and paints as parts are painted (SetUpForParts); it puts the
// painter back as it was when it goes.
class PixelCentres {
 public:
  explicit PixelCentres(QPainter& painter) : painter_(painter) {
    painter_.save();
    SetUpForParts(painter_);
    painter_.translate(0.5, 0.5);
  }
  ~PixelCentres() { painter_.restore(); }
  PixelCentres(const PixelCentres&) = delete;
  PixelCentres& operator=(const PixelCentres&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace zav::frames::drawing
