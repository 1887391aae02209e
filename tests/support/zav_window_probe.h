#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>

#include <chrono>
#include <memory>
#include <string>

#include "frames/frame_holders.h"
#include "tests/support/child_process.h"
#include "tests/support/x_server.h"

namespace zav::e2e {

using namespace std::chrono_literals;

// The real program on a private X server, driven with real X input through
// xdotool and read back from the screen.
class ZavWindowProbe {
 public:
  explicit ZavWindowProbe(XServer& server);

  // Starts the program and waits until its window is mapped and, unless
  // told otherwise, until it shows a frame pixel for pixel.
  void Start(const std::vector<std::string>& environment = {}, bool waitForFrame = true,
             const std::vector<std::string>& arguments = {});
  ChildProcess& Program() { return *program_; }

  std::string WindowId() const { return windowId_; }
  QRect ClientGeometry() const;  // on the root window
  // Read from the server at every call, even once frames show.
  QRect CurrentClientGeometry() const;
  // The window manager's frame around the client area (_NET_FRAME_EXTENTS);
  // none without a manager.
  QMargins FrameExtents() const;
  // The whole window on the root window: the client area and the frame.
  QRect WindowGeometry() const;
  // Waits until the client geometry has stayed the same for `calm`;
  // returns it (an invalid rectangle on timeout).
  QRect WaitForSteadyGeometry(std::chrono::milliseconds calm = 400ms,
                              std::chrono::milliseconds timeout = 5s) const;
  // Resident memory of the running program, in kB.
  long ResidentKb() const;
  std::string Caption() const;

  // What the client area shows now, and which frame (0..17) its pixels
  // (2, 2) to (1001, 371) equal exactly; -1 for none.
  QImage GrabClient() const;
  int FrameShown() const;

  // Waits for a frame different from `frame` and returns it (-1 on timeout).
  int WaitForChange(int frame, std::chrono::milliseconds timeout = 5s) const;
  // Waits until the same frame has stayed for `calm`; returns it.
  int WaitForHold(std::chrono::milliseconds calm = 400ms,
                  std::chrono::milliseconds timeout = 5s) const;
  // Waits until the client area has shown the same pixels for `calm`;
  // returns them (a null image on timeout). For scales where no frame
  // shows pixel for pixel.
  QImage WaitForSteadyPicture(std::chrono::milliseconds calm = 400ms,
                              std::chrono::milliseconds timeout = 5s) const;

  // xdotool with the given arguments on this server.
  std::string Xdo(const std::vector<std::string>& arguments) const;
  // Moves the pointer to a client pixel of the window.
  void MoveTo(int column, int row) const;
  void Type(const std::string& keyName) const;  // an xdotool key name

  static const frames::FrameHolders& Frames();

 private:
  XServer& server_;
  std::unique_ptr<ChildProcess> program_;
  std::string windowId_;
  mutable QRect clientGeometry_;
  bool framesSeen_ = false;
};

}  // namespace zav::e2e
