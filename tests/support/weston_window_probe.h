#pragma once

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/weston_session.h"
#include "tests/support/window_probe.h"

namespace zav::e2e {

// The real program as a native Wayland client of a private headless weston
// that has no input device: the window is read back from the screen, and
// no input can be given (each input call throws). weston places a new
// window where it likes and says nowhere where, so the client area is found
// by the picture: it is known once a frame shows.
class WestonWindowProbe : public WindowProbe {
 public:
  explicit WestonWindowProbe(WestonSession& session) : session_(session) {}

  QImage GrabClient() const override;
  // Whether a frame shows anywhere on the output.
  bool WindowShown() const override;
  QRect PointerImageArea() const override { return {}; }

  void Type(const std::string& keyName) const override;
  void MoveTo(int column, int row) const override;
  void Click() const override;
  void DoubleClick() const override;
  bool TypesWithinAFrame() const override { return false; }

 protected:
  std::vector<std::string> SessionEnvironment() const override {
    return session_.QtClientEnvironment();
  }
  void ParkPointer() const override {}
  void WaitForWindow() override;
  QRect LookUpClientGeometry() const override;

 private:
  WestonSession& session_;
};

// Where the client area's top-left corner lies in `screen`, found by a run
// of pixels that every frame shares; none if no frame shows.
std::optional<QPoint> FindClient(const QImage& screen);

}  // namespace zav::e2e
