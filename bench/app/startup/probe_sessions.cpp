#include "bench/app/startup/probe_sessions.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "bench/app/startup/output_row_watch.h"
#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/x11_window_watch.h"
#include "frames/picture_format.h"
#include "tests/support/child_process.h"
#include "tests/support/process_status.h"
#include "tests/support/wayland_window_probe.h"

namespace zav::bench {

Session X11Session(const std::string& name, const e2e::XServer& server, int scale) {
  std::vector<std::string> environment = server.QtClientEnvironment();
  environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
  return {name, environment, scale == 1, [display = server.Display(), scale](const Viewer& viewer) {
            return std::make_unique<X11WindowWatch>(display, viewer.rowInClient * scale,
                                                    viewer.RowsAt(scale));
          }};
}

Session WaylandSessionOf(e2e::WaylandSession& compositor) {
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
  const int scale = compositor.OutputScale();
  const std::vector<std::string> environment = compositor.QtClientEnvironment();
  return {scale == 1 ? "Wayland" : "Wayland@" + std::to_string(scale), environment, false,
          [client, environment, scale](const Viewer& viewer) {
            const QRect row(client + viewer.rowInClient, QSize(frames::PictureWidth, 1));
            return std::make_unique<OutputRowWatch>(row, environment, viewer.RowsAt(scale));
          }};
}

std::optional<StartFigures> StartInSession(const Session& session, const Viewer& viewer) {
  // Made first, ended last: it watches from before the start, and an X11
  // watch waits for the window to go once the program has ended.
  const std::unique_ptr<FirstPictureWatch> watch = session.watch(viewer);
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess program(viewer.command, session.environment);
  const std::optional<double> ms = watch->MsToFirstPicture(start);
  if (!ms) {
    std::fprintf(stderr, "%s, %s: no picture: %s\n", session.name.c_str(), viewer.name.c_str(),
                 program.Output().c_str());
    return std::nullopt;
  }
  std::this_thread::sleep_for(SettleTime);
  const long peakKb = e2e::StatusFieldKb(program.Pid(), "VmHWM");
  program.Kill();
  return StartFigures{*ms, static_cast<double>(peakKb) / 1024.0};
}

}  // namespace zav::bench
