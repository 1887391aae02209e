#pragma once

namespace zav::engine {

inline constexpr int FrameCount = 18;

// The pause the activation gives PauseCount once the frames are loaded, with
// CmdRun for Command: a forward run at about ten frames a second.
inline constexpr float StartPauseCount = 1000000.0F;

// Everything the animation loop and the input handlers share. Every field is
// zero when the window is made; handlers may write some during loading,
// before the activation sets the start values over Command and PauseCount
// alone. ReverseRun and ForwardRun are never 1 together.
struct MotionState {
  int FramePos = 0;           // 0..17, the frame shown by the last pass
  int Command = 0;            // one of the Cmd* values
  int ReverseRun = 0;         // 1 while a reverse run started by key is in force
  int ForwardRun = 0;         // 1 while a forward run started by key is in force
  float PauseCount = 0.0F;    // counting passes after each frame; may be negative
  int HandMode = 0;           // 1 while the pointer turns the crank by hand
  float LastPointerY = 0.0F;  // y of the previous pointer move in hand mode
  int SavedCommand = 0;
  int SavedReverseRun = 0;
  int SavedForwardRun = 0;

  friend bool operator==(const MotionState&, const MotionState&) = default;
};

// The values the activation sets after loading; nothing else is touched.
void SetStartValues(MotionState& state);

}  // namespace zav::engine
