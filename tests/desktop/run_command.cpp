#include "run_command.h"

#include "tests/support/child_process.h"

namespace zav::desktop::testing {

CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment,
                         std::chrono::seconds timeout) {
  e2e::ChildProcess child(argv, extraEnvironment);
  const std::optional<int> status = child.WaitExit(timeout);
  return {status.value_or(-1), child.Output()};
}

}  // namespace zav::desktop::testing
