#pragma once

#include <QSize>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace zav::e2e {

// A private Xvfb with one screen, 24-bit unless told otherwise, optionally
// with a window manager.
class XServer {
 public:
  explicit XServer(QSize screen = {1280, 1024}, int depth = 24);
  QSize ScreenSize() const { return screen_; }
  const std::string& Display() const { return display_; }
  std::string DisplayVariable() const { return "DISPLAY=" + display_; }
  // What a Qt program needs to run on this server as an X11 client.
  std::vector<std::string> QtClientEnvironment() const {
    return {DisplayVariable(), "QT_QPA_PLATFORM=xcb"};
  }

  void StartWindowManager();
  void StopWindowManager();

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::string display_;
  QSize screen_;
};

}  // namespace zav::e2e
