#pragma once

#include <vector>

#include "bench/app/startup/probe_sessions.h"
#include "bench/app/startup/viewers.h"

namespace zav::bench {

// What one program gave in one session, a figure of each counted start;
// empty where it does not start.
struct Samples {
  std::vector<double> ms;
  std::vector<double> peakMb;
};

// The figures of every program in every session: figures[session][viewer].
using FigureTable = std::vector<std::vector<Samples>>;

// Prints for each session and program the median time to the first
// picture, with its range, and the median peak memory, each beside its
// ratio to the bare Qt window's in the same session (and to feh's, where
// feh started); then, in one line a session, the program's ratios to the
// bare Qt window and, when another build ran, to that build.
void PrintReport(const std::vector<Session>& sessions, const std::vector<Viewer>& viewers,
                 const FigureTable& figures, int rounds);

}  // namespace zav::bench
