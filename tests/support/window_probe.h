#pragma once

#include <QImage>
#include <QRect>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "frames/frame_holders.h"
#include "tests/support/child_process.h"

namespace zav::e2e {

using namespace std::chrono_literals;

// The real program on a window system of its own, driven with real input
// and read back from the screen. What reads the screen and waits on it is
// the same on every window system; each one says how to start the program,
// grab its client area and give it input.
class WindowProbe {
 public:
  // The program the build made, or another copy of it at `program`.
  WindowProbe();
  explicit WindowProbe(std::string program);
  virtual ~WindowProbe() = default;

  // Starts the program and waits until its window shows and, unless told
  // otherwise, until the loop runs: a frame after the first shows pixel for
  // pixel.
  void Start(const std::vector<std::string>& environment = {}, bool waitForFrame = true,
             const std::vector<std::string>& arguments = {});
  ChildProcess& Program() { return *program_; }
  const ChildProcess& Program() const { return *program_; }

  // The client area on the screen, in the window system's logical pixels.
  QRect ClientGeometry() const;
  // What the client area shows now, in the screen's device pixels.
  virtual QImage GrabClient() const = 0;
  // Whether the program's window is on screen.
  virtual bool WindowShown() const = 0;
  // Where the pointer's image covers the client area in a grab, in device
  // pixels; empty where grabs leave the pointer out. Frames are told apart
  // without looking there.
  virtual QRect PointerImageArea() const = 0;

  // Input, as the operator gives it: a key by its X keysym name ("minus",
  // "Escape"), the pointer to a client pixel, the left button.
  virtual void Type(const std::string& keyName) const = 0;
  virtual void MoveTo(int column, int row) const = 0;
  virtual void Click() const = 0;
  virtual void DoubleClick() const = 0;
  // Whether a key reaches the program within a frame at the start speed,
  // so that a test can tell which frame was on display when it came.
  virtual bool TypesWithinAFrame() const = 0;
  // Whether a grab may show the frame before the one the program has
  // already shown: the window system copies what it last drew, which can
  // trail the program by a frame.
  virtual bool GrabsMayTrailAFrame() const { return false; }

  // Which frame (0..17) the client's pixels (2, 2) to (1001, 371) equal
  // exactly, but for the pointer's image; -1 for none.
  int FrameShown() const;
  // The same of a grab of the client area, but for `hole`.
  static int FrameIn(const QImage& client, const QRect& hole);
  // Waits for a frame different from `frame` and returns it (-1 on timeout).
  int WaitForChange(int frame, std::chrono::milliseconds timeout = 5s) const;
  // Waits until the same frame has stayed for `calm`; returns it.
  int WaitForHold(std::chrono::milliseconds calm = 400ms,
                  std::chrono::milliseconds timeout = 5s) const;
  // Waits until the client area has shown the same pixels for `calm`;
  // returns them (a null image on timeout), black where the pointer's
  // image lies. For scales where no frame shows pixel for pixel.
  QImage WaitForSteadyPicture(std::chrono::milliseconds calm = 400ms,
                              std::chrono::milliseconds timeout = 5s) const;

  static const frames::FrameHolders& Frames();

 protected:
  // The variables the program needs to reach this window system.
  virtual std::vector<std::string> SessionEnvironment() const = 0;
  // Moves the pointer away from where the window opens: a window that
  // opens under the pointer takes its position as a first pointer move.
  virtual void ParkPointer() const = 0;
  // Waits until the started program's window shows; throws if it does not.
  virtual void WaitForWindow() = 0;
  virtual QRect LookUpClientGeometry() const = 0;

 private:
  std::string programPath_;
  std::unique_ptr<ChildProcess> program_;
  mutable QRect clientGeometry_;
  bool framesSeen_ = false;
};

}  // namespace zav::e2e
