#pragma once

namespace zav::engine {

// Values of MotionState::Command. Run, Hold and the two runs by key are the
// lasting motions; the other four last one pass and are turned into one of
// them by the pass that reads them.
inline constexpr int CmdRun = 1;
inline constexpr int CmdHold = 0;
inline constexpr int CmdRunReverse = -1;
inline constexpr int CmdRunForward = 3;
inline constexpr int CmdStepBack = -2;
inline constexpr int CmdStepForward = 2;

}  // namespace zav::engine
