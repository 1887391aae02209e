#pragma once

#include "engine/motion_state.h"

namespace zav::engine {

// The eighteen frames divide one crank revolution evenly: frame k shows the
// crank turned k times this many degrees after outer dead centre.
inline constexpr int DegreesPerFrame = 360 / FrameCount;
static_assert(DegreesPerFrame * FrameCount == 360);

constexpr int CrankAngleDegrees(int frame) { return frame * DegreesPerFrame; }

}  // namespace zav::engine
