// Runs a command in a private window-system session of its own and passes
// on its output and exit status: the window benchmarks measured on X11 and
// on Wayland alike.
//
//   in_session x11|wayland COMMAND [ARGUMENTS...]

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/wayland_session.h"
#include "tests/support/x_server.h"

namespace {

using namespace std::chrono_literals;

int Run(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  zav::e2e::ChildProcess child(command, environment);
  const std::optional<int> status = child.WaitExit(24h);
  std::fputs(child.Output().c_str(), stdout);
  return status.value_or(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "x11") != 0 && std::strcmp(argv[1], "wayland") != 0)) {
    std::fprintf(stderr, "usage: in_session x11|wayland COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  const std::vector<std::string> command(argv + 2, argv + argc);
  if (std::strcmp(argv[1], "x11") == 0) {
    const zav::e2e::XServer server;
    std::vector<std::string> environment = server.QtClientEnvironment();
    environment.emplace_back("WAYLAND_DISPLAY=");
    return Run(command, environment);
  }
  const zav::e2e::WaylandSession compositor;
  std::vector<std::string> environment = compositor.QtClientEnvironment();
  environment.emplace_back("DISPLAY=");
  return Run(command, environment);
}
