#include "bench/app/startup/probe_sessions.h"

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
    probe.Start();
    client = probe.ClientGeometry().topLeft();
  }
  const std::vector<std::string> environment = compositor.QtClientEnvironment();
  const QRect row = ProbeRowOf(client);
  return {"Wayland", environment, [row, environment, &frames] {
            return std::make_unique<OutputRowWatch>(row, environment, frames);
          }};
}

}  // namespace zav::bench
