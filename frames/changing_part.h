#pragma once

#include <QImage>
#include <QRect>

#include <span>

namespace zav::frames {

// The smallest rectangle outside which all the pictures are equal pixel for
// pixel; a null rectangle when they are all equal. Successive frames then
// need only this part repainted. Pictures of another size or format than the
// first count as different everywhere. In the pictures' own coordinates: a
// picture of device pixel ratio 2 (density 2) gives the logical pixels that
// hold the differing ones.
QRect ChangingPart(std::span<const QImage> pictures);

}  // namespace zav::frames
