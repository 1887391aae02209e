// Runs a command in a private window-system session of its own and passes
// on its output and exit status: the window benchmarks measured on X11 and
// on Wayland alike, at scale 1 or, with "@2", at twice the scale (Qt's
// scale factor on X11, the output's scale on Wayland).
//
//   in_session x11|wayland|x11@2|wayland@2 COMMAND [ARGUMENTS...]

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
  const std::string session = argc >= 3 ? argv[1] : "";
  const bool x11 = session == "x11" || session == "x11@2";
  const bool twice = session.ends_with("@2");
  if (!x11 && session != "wayland" && session != "wayland@2") {
    std::fprintf(stderr, "usage: in_session x11|wayland|x11@2|wayland@2 COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  const std::vector<std::string> command(argv + 2, argv + argc);
  if (x11) {
    const zav::e2e::XServer server(twice ? QSize(2560, 2048) : QSize(1280, 1024));
    std::vector<std::string> environment = server.QtClientEnvironment();
    environment.emplace_back("WAYLAND_DISPLAY=");
    environment.emplace_back(twice ? "QT_SCALE_FACTOR=2" : "QT_SCALE_FACTOR=");
    return Run(command, environment);
  }
  zav::e2e::WaylandSession compositor;
  if (twice) {
    compositor.SetTwiceTheScale();
  }
  std::vector<std::string> environment = compositor.QtClientEnvironment();
  environment.emplace_back("DISPLAY=");
  return Run(command, environment);
}
