#pragma once

#include <QJsonObject>

#include <string>
#include <vector>

#include "tests/support/virtual_pointer.h"
#include "tests/support/wayland_session.h"
#include "tests/support/window_probe.h"

namespace zav::e2e {

// The real program as a native Wayland client of a private sway: keys
// through wtype, the pointer through one virtual pointer that lives as
// long as the probe, the screen through grim, the window through swaymsg.
class WaylandWindowProbe : public WindowProbe {
 public:
  // Makes the pointer at once, so that the program finds it on the seat.
  explicit WaylandWindowProbe(WaylandSession& session);

  // The program's window in sway's tree ("app_id", "name", "rect", ...);
  // empty while it has none.
  QJsonObject WindowNode() const;
  // A sway command on the program's window, as "kill" or "move to
  // workspace 2".
  void CommandWindow(const std::string& command) const;
  // Where the client area is now, for a window that has moved since it
  // first showed a frame (ClientGeometry keeps that first place).
  QRect ClientGeometryNow() const { return LookUpClientGeometry(); }
  // Gives the program one pointer move to a client pixel of the window
  // where it is now, then parks the pointer outside it again, where grabs
  // of the client area do not show it.
  void PassPointerOver(int column, int row) const;

  QImage GrabClient() const override;
  bool WindowShown() const override;
  QRect PointerImageArea() const override;

  void Type(const std::string& keyName) const override;
  void MoveTo(int column, int row) const override;
  void Click() const override;
  void DoubleClick() const override;
  bool TypesWithinAFrame() const override;
  bool GrabsMayTrailAFrame() const override { return true; }

 protected:
  std::vector<std::string> SessionEnvironment() const override;
  void ParkPointer() const override;
  void WaitForWindow() override;
  QRect LookUpClientGeometry() const override;

 private:
  WaylandSession& session_;
  mutable VirtualPointer pointer_;
  mutable QPoint pointerAt_;  // in the layout
};

}  // namespace zav::e2e
