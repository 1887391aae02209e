#pragma once

#include <QImage>

namespace zav::frames::drawing::testing {

// The still parts painted alone onto a blank frame, as every frame paints
// them before its moving parts: what each frame shows wherever no moving
// part covers it. Painted at the given density when first asked for, and
// kept for the rest of the test program.
const QImage& StillScene(int density);

}  // namespace zav::frames::drawing::testing
