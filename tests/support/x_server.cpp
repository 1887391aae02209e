#include "tests/support/x_server.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace zav::e2e {

XServer::XServer(QSize screen, int depth) : screen_(screen) {
  std::array<int, 2> pipeFds{};
  if (pipe(pipeFds.data()) != 0) {
    throw std::runtime_error("no pipe");
  }
  xvfb_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{ZAV_X_SERVER, std::to_string(pipeFds[1]),
                               std::to_string(screen.width()) + "x" +
                                   std::to_string(screen.height()) + "x" + std::to_string(depth)});
  close(pipeFds[1]);
  // Its display number, written once the server accepts clients.
  std::string number = ReadUntil(pipeFds[0], "\n");
  number = number.substr(0, number.find('\n'));
  close(pipeFds[0]);
  if (number.empty()) {
    throw std::runtime_error("Xvfb did not start: " + xvfb_->Output());
  }
  display_ = ":" + number;
}

void XServer::StartWindowManager() {
  windowManager_ =
      std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                     std::vector<std::string>{DisplayVariable()});
  // The manager has taken over once it owns the screen's WM selection.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string owner =
        RunAndRead({"xprop", "-display", display_, "-root", "_NET_SUPPORTING_WM_CHECK"});
    if (owner.find("window id") != std::string::npos) {
      // The first key through XTEST switches the server's keyboard to the
      // XTEST device and tells every client of a new key map; the manager
      // then grabs its keys again, and a key that comes meanwhile (the
      // first close key of a test) passes by unseen. One key now, before
      // any window, lets that happen while nothing listens.
      RunAndRead({"env", DisplayVariable(), "xdotool", "key", "shift"});
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  throw std::runtime_error("the window manager did not start");
}

void XServer::StopWindowManager() { windowManager_.reset(); }

}  // namespace zav::e2e
