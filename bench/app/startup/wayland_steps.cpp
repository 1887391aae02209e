#include "bench/app/startup/wayland_steps.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/app/startup/frame_rows.h"
#include "bench/app/startup/probe_sessions.h"
#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/wayland_debug_log.h"
#include "frames/frame_holders.h"
#include "tests/support/program_under_test.h"
#include "tests/support/wayland_session.h"

namespace zav::bench {
namespace {

const std::array<std::pair<WaylandStep, const char*>, 7> StepNames{{
    {WaylandStep::SurfaceMade, "window's surface made"},
    {WaylandStep::FirstConfigure, "first configure received"},
    {WaylandStep::FirstBufferMade, "first buffer made"},
    {WaylandStep::FirstCommit, "first frame committed"},
    {WaylandStep::NextConfigure, "next configure received"},
    {WaylandStep::NextBufferMade, "second buffer made"},
    {WaylandStep::NextCommit, "frame committed again"},
}};

// The figures of one session: each step's times, and the first frame's.
struct StepFigures {
  std::map<WaylandStep, std::vector<double>> steps;
  std::vector<double> shownMs;
};

// One start with its protocol log; its figures go into `figures` if
// `counted`. False if it showed no frame.
bool LoggedStart(const Session& session, StepFigures& figures, bool counted) {
  const std::optional<SessionStart> start =
      StartInSession(session, {e2e::ProgramUnderTest()}, {"WAYLAND_DEBUG=client"});
  if (!start) {
    return false;
  }
  if (counted) {
    std::istringstream log(start->output);
    for (const auto& [step, ms] : ReadWaylandSteps(log, start->wallStartMicroseconds)) {
      figures.steps[step].push_back(ms);
    }
    figures.shownMs.push_back(start->ms);
  }
  return true;
}

std::optional<double> Median(const std::vector<double>& figures) {
  return figures.empty() ? std::nullopt : std::optional<double>(SpreadOf(figures).median);
}

void PrintRow(const char* step, const std::vector<double>& single,
              const std::vector<double>& doubled) {
  const std::optional<double> one = Median(single);
  const std::optional<double> two = Median(doubled);
  char cells[3][32] = {"-", "-", "-"};
  if (one) {
    std::snprintf(cells[0], sizeof cells[0], "%.1f", *one);
  }
  if (two) {
    std::snprintf(cells[1], sizeof cells[1], "%.1f", *two);
  }
  if (one && two) {
    std::snprintf(cells[2], sizeof cells[2], "%+.1f", *two - *one);
  }
  std::printf("%-28s %9s %9s %10s   (%zu and %zu starts)\n", step, cells[0], cells[1], cells[2],
              single.size(), doubled.size());
}

void PrintTable(int starts, StepFigures& single, StepFigures& doubled) {
  std::printf("Where the start goes on Wayland (headless sway), by the program's protocol log "
              "(WAYLAND_DEBUG=client, which slows it a little) and the screen watch.\n");
  std::printf("Medians of %d starts after one uncounted, ms since exec; each start at scale 1 "
              "followed by one at scale 2. Load average at the end: %.2f\n\n",
              starts, LoadAverage());
  std::printf("%-28s %9s %9s %10s\n", "step", "scale 1", "scale 2", "2 minus 1");
  for (const auto& [step, name] : StepNames) {
    PrintRow(name, single.steps[step], doubled.steps[step]);
  }
  PrintRow("first frame on screen", single.shownMs, doubled.shownMs);
}

}  // namespace

bool BreakDownWaylandStart(int starts) {
  const frames::FrameHolders singleHolders = frames::FrameHolders::Builtin();
  const frames::FrameHolders doubledHolders =
      frames::FrameHolders::Builtin(frames::DoubleDensity);
  const FrameRowHashes singleRows = FrameRows(singleHolders);
  const FrameRowHashes doubledRows = FrameRows(doubledHolders);
  e2e::WaylandSession compositor;
  e2e::WaylandSession doubledCompositor;
  doubledCompositor.SetTwiceTheScale();
  const std::array<Session, 2> sessions{WaylandSessionOf(compositor, singleRows),
                                        WaylandSessionOf(doubledCompositor, doubledRows)};
  std::array<StepFigures, 2> figures;
  for (int round = 0; round <= starts; ++round) {
    for (std::size_t k = 0; k < sessions.size(); ++k) {
      if (!LoggedStart(sessions[k], figures[k], round > 0)) {
        return false;
      }
    }
  }
  PrintTable(starts, figures[0], figures[1]);
  return true;
}

}  // namespace zav::bench
