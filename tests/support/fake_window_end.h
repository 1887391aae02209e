#pragma once

#include <string>

#include "controls/window_end.h"

namespace zav::controls {

// Thrown where the real window would end the process.
struct ProgramEnded {};

// Records the window operations in the order they were called.
class FakeWindowEnd : public WindowEnd {
 public:
  void Cls() override { calls += "Cls "; }
  [[noreturn]] void EndProgram() override {
    calls += "End ";
    throw ProgramEnded{};
  }
  std::string calls;
};

}  // namespace zav::controls
