#pragma once

#include <QPainter>

namespace zav::frames::drawing {

// Picture coordinates name pixel centres; the painter's whole coordinates
// are pixel corners. While one of these lives, the painter takes picture
// coordinates, antialiased and without outlines; it puts the painter back
// as it was when it goes.
class PixelCentres {
 public:
  explicit PixelCentres(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(0.5, 0.5);
    painter_.setPen(Qt::NoPen);
  }
  ~PixelCentres() { painter_.restore(); }
  PixelCentres(const PixelCentres&) = delete;
  PixelCentres& operator=(const PixelCentres&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace zav::frames::drawing
