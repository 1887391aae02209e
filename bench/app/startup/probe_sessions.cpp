#include "bench/app/startup/probe_sessions.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "bench/app/startup/start_figures.h"
#include "layout/window_layout.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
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

std::optional<SessionStart> StartInSession(const Session& session,
                                           const std::vector<std::string>& command,
                                           const std::vector<std::string>& extraEnvironment) {
  const std::unique_ptr<FirstFrameWatch> watch = session.watch();
  std::vector<std::string> environment = session.environment;
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
  SessionStart figures;
  figures.wallStartMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess program(command, environment);
  const std::optional<double> ms = watch->MsToFirstFrame(start);
  if (!ms) {
    std::fprintf(stderr, "%s: no first frame: %s\n", session.name, program.Output().c_str());
    return std::nullopt;
  }
  std::this_thread::sleep_for(SettleTime);
  figures.ms = *ms;
  figures.peakKb = e2e::StatusFieldKb(program.Pid(), "VmHWM");
  figures.output = program.Output();
  return figures;
}

}  // namespace zav::bench
