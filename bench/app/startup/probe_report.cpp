#include "bench/app/startup/probe_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "bench/app/startup/start_figures.h"

namespace zav::bench {
namespace {

std::optional<std::size_t> IndexOf(const std::vector<Viewer>& viewers, std::string_view name) {
  for (std::size_t k = 0; k < viewers.size(); ++k) {
    if (viewers[k].name == name) {
      return k;
    }
  }
  return std::nullopt;
}

double Median(const std::vector<double>& values) { return SpreadOf(values).median; }

// `value` over the median of `reference`, or blanks where that did not run.
std::string Ratio(double value, const std::vector<double>& reference) {
  if (reference.empty() || Median(reference) <= 0) {
    return "       ";
  }
  char text[16];
  std::snprintf(text, sizeof text, " %5.2fx", value / Median(reference));
  return text;
}

// To a tenth of a megabyte, with no sign where it rounds to none.
double MbChange(double mb, double reference) {
  return std::round((mb - reference) * 10) / 10 + 0.0;
}

void PrintHeader(int rounds) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  std::printf(
      "Counted rounds: %d, after one warm-up round; in each, one start of each program "
      "in each session. Load average at the end: %.2f. Session bus: %s.\n",
      rounds, LoadAverage(), bus != nullptr ? bus : "none set");
  std::printf(
      "Medians (and ranges) of the counted starts; each beside its ratio to the bare "
      "Qt window's and feh's in the same session.\n\n");
  std::printf("%-12s %-8s %-22s%7s%7s %10s%7s\n", "session", "program", "first picture, ms",
              "/bare", "/feh", "memory, MB", "/bare");
}

void PrintSession(const Session& session, const std::vector<Viewer>& viewers,
                  const std::vector<Samples>& figures) {
  const std::optional<std::size_t> bare = IndexOf(viewers, BareQtName);
  const std::optional<std::size_t> feh = IndexOf(viewers, FehName);
  const Samples none;
  const Samples& bareFigures = bare ? figures[*bare] : none;
  const Samples& fehFigures = feh ? figures[*feh] : none;
  for (std::size_t k = 0; k < viewers.size(); ++k) {
    const Samples& samples = figures[k];
    if (samples.ms.empty()) {
      continue;
    }
    const Spread time = SpreadOf(samples.ms);
    const double memory = Median(samples.peakMb);
    char range[32];
    std::snprintf(range, sizeof range, "%6.1f (%5.1f-%5.1f)", time.median, time.min, time.max);
    std::printf("%-12s %-8s %-22s%s%s %10.1f%s\n", session.name.c_str(), viewers[k].name.c_str(),
                range, Ratio(time.median, bareFigures.ms).c_str(),
                Ratio(time.median, fehFigures.ms).c_str(), memory,
                Ratio(memory, bareFigures.peakMb).c_str());
  }
}

// The program's first picture over the bare Qt window's and, with another
// build, its first picture and memory over that build's; the memory also
// as a difference, which a ratio of two places hides.
void PrintAnswer(const Session& session, const std::vector<Viewer>& viewers,
                 const std::vector<Samples>& figures) {
  const Samples& program = figures[*IndexOf(viewers, ProgramName)];
  const Samples& bare = figures[*IndexOf(viewers, BareQtName)];
  std::printf("%-12s first picture / bare Qt's:%s", session.name.c_str(),
              Ratio(Median(program.ms), bare.ms).c_str());
  if (const std::optional<std::size_t> index = IndexOf(viewers, OtherName)) {
    const Samples& other = figures[*index];
    std::printf(";  / other's: first picture%s, peak memory%s (%+.1f MB)",
                Ratio(Median(program.ms), other.ms).c_str(),
                Ratio(Median(program.peakMb), other.peakMb).c_str(),
                MbChange(Median(program.peakMb), Median(other.peakMb)));
  }
  std::printf("\n");
}

}  // namespace

void PrintReport(const std::vector<Session>& sessions, const std::vector<Viewer>& viewers,
                 const FigureTable& figures, int rounds) {
  PrintHeader(rounds);
  for (std::size_t k = 0; k < sessions.size(); ++k) {
    PrintSession(sessions[k], viewers, figures[k]);
  }
  std::printf("\nzav:\n");
  for (std::size_t k = 0; k < sessions.size(); ++k) {
    PrintAnswer(sessions[k], viewers, figures[k]);
  }
  if (const std::optional<std::size_t> other = IndexOf(viewers, OtherName)) {
    std::printf("other: %s\n", viewers[*other].command.front().c_str());
  }
}

}  // namespace zav::bench
