#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/app/startup/strace_log.h"

namespace zav::bench {

// The steps of the program's start that its system calls show, in the
// order they usually come.
enum class Phase {
  LibrariesLoaded,   // the dynamic loader opened the last library it needed
  MainRunning,       // main's first act: a thread starts (the early picture's on X11)
  PlatformPlugin,    // Qt opened its xcb platform plugin
  XConnected,        // the first connect() to the X server (the early picture's on X11)
  InputMethods,      // Qt looked for input method plugins (QGuiApplication's set-up)
  StyleLookedUp,     // Qt looked for widget style plugins (QApplication's set-up)
  BusHello,          // the first D-Bus call, Hello, on the session bus
  AccessibleBridge,  // Qt looked for accessibility bridge plugins
  PicturesDecoded,   // the last decoding thread ended
  WindowCreated,     // CreateWindow of the program's window, by its size
  MapRequested,      // MapWindow of it
  Mapped,            // its MapNotify read by the program
  Exposed,           // its first Expose read
  Activated,         // its FocusIn read
  FirstPaint,        // the first image put into it
};

// What one traced start showed: milliseconds since exec of each phase
// seen, and, in the order they came, the sockets the program connected to,
// the D-Bus method calls it made and the programs it started.
struct TracedStart {
  double execSeconds = 0;  // the wall clock at exec
  std::map<Phase, double> ms;
  using Note = std::pair<double, std::string>;  // ms since exec, and what
  std::vector<Note> connects;
  std::vector<Note> busCalls;
  std::vector<Note> programsRun;
};

// Reads the start from the log of `strace -f` of the program, whose
// window is `width` by `height`. Only the program's own threads count; a
// process it forks shows only among the programs run.
TracedStart ReadTracedStart(const std::vector<SystemCall>& calls, std::uint16_t width,
                            std::uint16_t height);

}  // namespace zav::bench
