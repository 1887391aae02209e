#pragma once

#include <QPoint>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/wayland_session.h"

namespace zav::e2e {

// One virtual pointer on a Wayland session for as long as this object
// lives, through our zav-virtual-pointer tool. Each action returns once the
// compositor has handled it.
class VirtualPointer {
 public:
  explicit VirtualPointer(const WaylandSession& session);

  void MoveTo(QPoint at);  // a point of the layout, in logical pixels
  void Press();            // the left button
  void Release();

 private:
  void Perform(const std::string& command);

  ChildProcess tool_;
  int performed_ = 0;
};

}  // namespace zav::e2e
