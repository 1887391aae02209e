#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace zav::e2e {

// A private Xvfb of 1280 x 1024 x 24, optionally with a window manager.
class XServer {
 public:
  XServer();
  const std::string& Display() const { return display_; }
  std::string DisplayVariable() const { return "DISPLAY=" + display_; }

  void StartWindowManager();
  void StopWindowManager();

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::string display_;
};

}  // namespace zav::e2e
