#pragma once

#include <QImage>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace zav::e2e {

// A private headless weston with its desktop shell and no input device at
// all: it shows new windows but activates none, as a compositor may do to
// a program started from a terminal. Started with --debug, which lets
// weston-screenshooter read the output.
class WestonSession {
 public:
  // Waits until the compositor accepts clients; throws if it does not. Its
  // output is `size` device pixels at `scale`.
  explicit WestonSession(QSize size = {1280, 1024}, int scale = 1);
  ~WestonSession();  // ends weston and removes its folder
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // What any client needs to reach this compositor.
  std::vector<std::string> ClientEnvironment() const;
  // What a Qt program needs besides to run as a native client of it, and
  // not through an X server: no X server, and no QT_QPA_PLATFORM, so that
  // the program chooses as in a user's session.
  std::vector<std::string> QtClientEnvironment() const;

  // The whole output, through weston-screenshooter; a null image if it
  // fails.
  QImage Grab() const;

 private:
  std::string folder_;
  std::string socket_;
  std::unique_ptr<ChildProcess> weston_;
};

}  // namespace zav::e2e
