#pragma once

namespace zav::controls {

// The two window operations the ending handlers call.
class WindowEnd {
 public:
  virtual ~WindowEnd() = default;
  // Clears the window's own drawing surface; throws RunTimeError on failure.
  virtual void Cls() = 0;
  // Ends the program at once; no handler runs afterwards.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace zav::controls
