#pragma once

#include <QImage>

namespace zav::frames::drawing::testing {

// The still parts painted alone onto a blank frame, as every frame paints
// them before its moving parts: what each frame shows wherever no moving
// part covers it. Painted once per test program.
const QImage& StillScene();

}  // namespace zav::frames::drawing::testing
