#pragma once

#include <QImage>
#include <QJsonDocument>
#include <QRect>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace zav::e2e {

// A private headless sway with one output and a configuration of our own:
// no bar, no background program, no X11. sway refuses to run as root, so a
// root caller starts it as the user nobody, with a runtime folder that
// user owns; clients and swaymsg may still connect as root.
class WaylandSession {
 public:
  // Waits until the compositor accepts clients; throws if it does not.
  WaylandSession();
  ~WaylandSession();  // asks sway to exit and removes the folder
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  // What a client needs: WAYLAND_DISPLAY with the socket's full path, and
  // SWAYSOCK for swaymsg.
  std::vector<std::string> ClientEnvironment() const;
  // What a Qt program needs besides to run as a native client.
  std::vector<std::string> QtClientEnvironment() const;

  // A sway command; throws if sway refuses it.
  void Command(const std::string& command) const;
  // swaymsg -t TYPE (get_tree, get_outputs, get_seats, ...) as JSON.
  QJsonDocument Query(const std::string& type) const;

  // What the output shows in `area` of the layout, through grim: device
  // pixels of the given scale (by default the one SetOutput gave last; grim
  // would take the largest of all outputs), a null image if grim fails.
  QImage Grab(QRect area, int scale = 0) const;

  // Gives the output this mode in device pixels and this scale: the
  // layout is then mode / scale logical pixels.
  void SetOutput(QSize mode, int scale);
  // An output of scale 2 with room for the window and its caption bar:
  // 1280 x 721 logical pixels.
  void SetTwiceTheScale() { SetOutput({2560, 1442}, 2); }
  QSize LayoutSize() const;
  int OutputScale() const;  // as SetOutput gave it last

 private:
  std::string Msg(const std::vector<std::string>& arguments) const;

  std::string folder_;
  std::string waylandSocket_;
  std::string ipcSocket_;
  std::unique_ptr<ChildProcess> sway_;
  int scale_ = 1;
};

}  // namespace zav::e2e
