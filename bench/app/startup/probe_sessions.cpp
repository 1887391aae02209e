#include "bench/app/startup/probe_sessions.h"

#include <chrono>
#include <thread>

#include "layout/window_layout.h"
#include "tests/support/wayland_window_probe.h"

namespace zav::bench {

Session X11Session(const e2e::XServer& server, const FrameRowHashes& frames, int scale) {
  const QSize screen = server.ScreenSize() / scale;
  const QPoint client((screen.width() - layout::ClientWidth) / 2,
                      (screen.height() - layout::ClientHeight) / 2);
  const QRect row = ProbeRowOf(client * scale, scale);
  std::vector<std::string> environment = server.QtClientEnvironment();
  environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
  return {scale == 1 ? "X11" : "X11@2", environment,
          [row, &frames] { return std::make_unique<ScreenRowLooks>(row, frames); }};
}

Session WaylandSessionOf(e2e::WaylandSession& compositor, const FrameRowHashes& frames) {
  QPoint client;
  {
    e2e::WaylandWindowProbe probe(compositor);
    // The probe's own frame check knows only the pictures of scale 1: at
    // any scale the window is where it opens once the compositor has had
    // the time to place it.
    probe.Start({}, false);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    client = probe.ClientGeometry().topLeft();
  }
  const std::vector<std::string> environment = compositor.QtClientEnvironment();
  const QRect row = ProbeRowOf(client);
  return {compositor.OutputScale() == 1 ? "Wayland" : "Wayland@2", environment, [row, environment, &frames] {
            return std::make_unique<OutputRowWatch>(row, environment, frames);
          }};
}

}  // namespace zav::bench
