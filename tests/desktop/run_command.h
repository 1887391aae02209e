#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zav::desktop::testing {

struct CommandResult {
  int status = -1;     // the exit status; -1 if it did not end in time
  std::string output;  // stdout and stderr together
};

// Runs a program (no shell) to its end, with extra environment entries.
CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment,
                         std::chrono::seconds timeout);

}  // namespace zav::desktop::testing
