#include "frames/drawing/tube_shading.h"

#include <algorithm>
#include <cmath>

#include "frames/drawing/shading.h"

namespace zav::frames::drawing {
namespace {

// The part of a pixel `size` wide, centred at distance d inside an edge,
// that lies inside it.
double Coverage(double d, double size) { return std::clamp(d / size + 0.5, 0.0, 1.0); }

// Brightness of a lit round tube at fraction u (0 centre, 1 edge) of its
// half width.
double Roundness(double u) { return std::sqrt(1.0 - std::min(u * u, 1.0)); }

}  // namespace

QColor TubeColour(const TubeLook& look, const PipeSpot& spot, double size) {
  const double body = spot.halfWidth - look.outlineWidth;
  QColor colour = Mix(look.edge, look.centre, Roundness(std::abs(spot.across) / body));
  if (look.highlightWidth > 0.0) {
    const double centre = look.highlightAcross * spot.halfWidth / (PipeWidth / 2.0);
    const double half = look.highlightWidth / 2.0;
    colour = Mix(colour, look.highlight, Coverage(half - std::abs(spot.across - centre), size));
  }
  colour = Mix(colour, look.outline, Coverage(look.outlineWidth - spot.inside, size));
  colour.setAlphaF(static_cast<float>(Coverage(spot.inside, size)));
  return colour;
}

}  // namespace zav::frames::drawing
