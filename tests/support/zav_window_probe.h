#pragma once

#include <QMargins>

#include <string>
#include <vector>

#include "tests/support/window_probe.h"
#include "tests/support/x_server.h"

namespace zav::e2e {

// The real program on a private X server, driven with real X input through
// xdotool and read back from the screen.
class ZavWindowProbe : public WindowProbe {
 public:
  explicit ZavWindowProbe(XServer& server);
  // Another copy of the program, such as an installed one.
  ZavWindowProbe(XServer& server, std::string program);

  std::string WindowId() const { return windowId_; }
  // The client area on the root window, read from the server at every
  // call, even once frames show.
  QRect CurrentClientGeometry() const { return LookUpClientGeometry(); }
  // Waits until the client geometry has stayed the same for `calm`;
  // returns it (an invalid rectangle on timeout).
  QRect WaitForSteadyGeometry(std::chrono::milliseconds calm = 400ms,
                              std::chrono::milliseconds timeout = 5s) const;
  // The window manager's frame around the client area (_NET_FRAME_EXTENTS);
  // none without a manager.
  QMargins FrameExtents() const;
  // Resident memory of the running program, in kB.
  long ResidentKb() const;
  std::string Caption() const;

  QImage GrabClient() const override;
  bool WindowShown() const override;
  QRect PointerImageArea() const override;

  // xdotool with the given arguments on this server.
  std::string Xdo(const std::vector<std::string>& arguments) const;
  void Type(const std::string& keyName) const override;
  void MoveTo(int column, int row) const override;
  void Click() const override;
  void DoubleClick() const override;
  bool TypesWithinAFrame() const override;

 protected:
  std::vector<std::string> SessionEnvironment() const override;
  void ParkPointer() const override;
  void WaitForWindow() override;
  QRect LookUpClientGeometry() const override;

 private:
  XServer& server_;
  std::string windowId_;
};

}  // namespace zav::e2e
