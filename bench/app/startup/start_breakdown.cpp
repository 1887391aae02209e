/*
 * Measures where the program's start on X11 goes under three session-bus conditions.
 * BreakDownStart opens one X server and one screen watch, sets the bus variable for each condition
 * and hands a fresh Condition to Measure. Measure pairs a run under strace, whose log
 * ReadTracedStart turns into phase times, with a plain run that times the first picture and ends
 * what the program left running. The first pair only warms up. Once all three conditions have run,
 * the table of medians is printed, then the notes of each condition's last traced start.
 */
#include "bench/app/startup/start_breakdown.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/app/startup/display_processes.h"
#include "bench/app/startup/start_figures.h"
#include "bench/app/startup/start_trace.h"
#include "bench/app/startup/strace_log.h"
#include "bench/app/startup/viewers.h"
#include "bench/app/startup/x11_start.h"
#include "bench/app/startup/x_screen_watch.h"
#include "layout/window_layout.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_server.h"

namespace zav::bench {
namespace {

using namespace std::chrono_literals;
using Clock = XScreenWatch::Clock;

constexpr const char* BusVariable = "DBUS_SESSION_BUS_ADDRESS";

// Only the calls that mark a step, with the data they move: the rest of
// the program's calls then run at full speed (seccomp-bpf stops the
// program only at these).
constexpr const char* TracedCalls =
    "trace=execve,openat,socket,connect,close,clone,clone3,setpriority,exit,"
    "write,writev,sendmsg,sendto,read,recvmsg,recvfrom";
// -f follows threads and children, -ttt stamps each line with wall-clock seconds since the epoch,
// and read=all and write=all dump the bytes moved, which ReadStraceLog reads back. TracedRun
// appends the log path and only the first word of the viewer's command.
const std::vector<std::string> StraceArguments{
    "strace", "-f", "-ttt", "-q", "--seccomp-bpf", "-e", TracedCalls,
    "-e", "read=all", "-e", "write=all"};

// A session bus of the probe's own, as a desktop has one.
class PrivateBus {
 public:
  // --print-address=1 makes the daemon write its address and a newline on its output. The bus
  // counts as ready once that line is complete; if it is not within ten seconds, the constructor
  // throws.
  PrivateBus() : daemon_({"dbus-daemon", "--session", "--nofork", "--print-address=1"}) {
    if (!e2e::WaitUntil([this] { return daemon_.Output().find('\n') != std::string::npos; },
                        10s)) {
      throw std::runtime_error("dbus-daemon did not start: " + daemon_.Output());
    }
  }
  std::string Address() const {
    const std::string output = daemon_.Output();
    return output.substr(0, output.find('\n'));
  }

 private:
  e2e::ChildProcess daemon_;
};

// The samples of one bus condition over the counted starts. A phase that some start did not show
// has fewer samples than there were starts. A phase no start showed has no key and prints as
// never.
struct Condition {
  explicit Condition(std::string conditionName) : name(std::move(conditionName)) {}
  std::string name;
  std::map<Phase, std::vector<double>> phases;
  std::vector<double> pictureTracedMs;
  std::vector<double> pictureMs;
  std::map<std::string, int> leftovers;  // by name, how many in all
  std::optional<TracedStart> last;
};

// The same clock as strace's -ttt stamps, so a time on the steady clock can be placed in the log's
// time line.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Ends the program strace started and waits for strace: a program it
// started that outlives the program keeps strace waiting, and is then
// left as it is, with strace ended.
void EndTraced(e2e::ChildProcess& strace) {
  // The children of strace's main thread are the programs strace itself started. Each gets
  // SIGTERM, and strace then has five seconds to exit before it is killed. Processes those
  // children started are not signalled here.
  std::ifstream children("/proc/" + std::to_string(strace.Pid()) + "/task/" +
                         std::to_string(strace.Pid()) + "/children");
  for (pid_t pid = 0; children >> pid;) {
    kill(pid, SIGTERM);
  }
  if (!strace.WaitExit(5s)) {
    strace.Kill();
  }
}

// One start under strace: its steps, and when the first picture showed.
std::optional<std::pair<TracedStart, double>> TracedRun(const e2e::XServer& server,
                                                        XScreenWatch& screen,
                                                        const Viewer& program) {
  // mkstemp makes a file with a unique name; it is closed at once so strace -o can write to it,
  // and it is removed once read.
  char log[] = "/tmp/zav-strace-XXXXXX";
  close(mkstemp(log));
  std::vector<std::string> command = StraceArguments;
  command.insert(command.end(), {"-o", log, program.command.front()});
  // Both clocks are read together so the picture's steady-clock time can be moved to wall time.
  // With wallStart 1000.000, a picture 0.250 s after start and exec logged at 1000.020,
  // pictureWall is 1000.250 and the result is 230 ms since exec.
  const double wallStart = WallSeconds();
  const Clock::time_point start = Clock::now();
  e2e::ChildProcess strace(command, server.QtClientEnvironment());
  const std::optional<Clock::time_point> shown = WatchStart(screen, program, start).shown;
  // Calls that come after the picture still show among the D-Bus calls.
  std::this_thread::sleep_for(1s);
  EndTraced(strace);
  std::ifstream file(log);
  // The log is read even when no picture showed, so the file is removed in every case.
  const TracedStart traced =
      ReadTracedStart(ReadStraceLog(file), layout::ClientWidth, layout::ClientHeight);
  std::remove(log);
  if (!shown) {
    std::fprintf(stderr, "no picture under strace: %s\n", strace.Output().c_str());
    return std::nullopt;
  }
  const double pictureWall =
      wallStart + std::chrono::duration<double>(*shown - start).count();
  return std::make_pair(traced, (pictureWall - traced.execSeconds) * 1e3);
}

// One start without strace, and what it left running once it ended.
bool PlainRun(const e2e::XServer& server, XScreenWatch& screen, const Viewer& program,
              Condition& condition) {
  // Processes on the display before the start, by pid. Any pid that shows only afterwards counts
  // once under its name, so two of one name give a count of 2.
  const std::map<pid_t, std::string> before = DisplayProcesses(server.Display());
  const std::optional<X11Start> start = StartOnX11(screen, program, server.QtClientEnvironment());
  if (!start) {
    return false;
  }
  condition.pictureMs.push_back(start->pictureMs);
  std::this_thread::sleep_for(300ms);
  for (const auto& [pid, name] : DisplayProcesses(server.Display())) {
    if (!before.contains(pid)) {
      ++condition.leftovers[name];
      kill(pid, SIGTERM);  // started by this start, so ours to end
    }
  }
  return true;
}

// Runs starts + 1 rounds, each one traced start and one plain start. Round 0 only warms up: its
// plain figures are cleared and its traced ones dropped, so starts = 5 gives six rounds and five
// samples. The first failure returns false at once.
bool Measure(const e2e::XServer& server, XScreenWatch& screen, const Viewer& program,
             int starts, Condition& condition) {
  for (int run = 0; run <= starts; ++run) {
    const auto traced = TracedRun(server, screen, program);
    if (!traced || !PlainRun(server, screen, program, condition)) {
      return false;
    }
    if (run == 0) {
      condition.pictureMs.clear();
      condition.leftovers.clear();
      continue;
    }
    for (const auto& [phase, ms] : traced->first.ms) {
      condition.phases[phase].push_back(ms);
    }
    condition.pictureTracedMs.push_back(traced->second);
    condition.last = traced->first;
  }
  return true;
}

const std::vector<std::pair<Phase, const char*>> PhaseNames{
    {Phase::LibrariesLoaded, "libraries loaded (the loader's last open)"},
    {Phase::MainRunning, "main running (its first thread starts)"},
    {Phase::PlatformPlugin, "Qt's xcb platform plugin opened"},
    {Phase::XConnected, "X server first connected"},
    {Phase::InputMethods, "input method plugins sought (QGuiApplication)"},
    {Phase::StyleLookedUp, "widget styles sought (QApplication made)"},
    {Phase::BusHello, "D-Bus: Hello sent on the session bus"},
    {Phase::AccessibleBridge, "accessibility bridge plugins sought"},
    {Phase::PicturesDecoded, "pictures decoded (last decoding thread ends)"},
    {Phase::WindowCreated, "window created (CreateWindow 1004x373)"},
    {Phase::MapRequested, "window map asked (MapWindow)"},
    {Phase::Mapped, "window mapped (MapNotify read)"},
    {Phase::Exposed, "first Expose read"},
    {Phase::Activated, "activated (FocusIn read)"},
    {Phase::FirstPaint, "first paint (image put into the window)"},
};

// The label is padded to 48 columns, then comes one cell 22 wide per condition, in the order the
// conditions were measured.
void PrintRow(const char* label, const std::vector<Condition>& conditions,
              const std::function<std::string(const Condition&)>& cell) {
  std::printf("%-48s", label);
  for (const Condition& condition : conditions) {
    std::printf(" %22s", cell(condition).c_str());
  }
  std::printf("\n");
}

// One decimal. An even count gives the upper of its two middle figures.
std::string Median(const std::vector<double>& values) {
  if (values.empty()) {
    return "never";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", SpreadOf(values).median);
  return text;
}

std::string Leftovers(const Condition& condition) {
  std::string text;
  for (const auto& [name, count] : condition.leftovers) {
    text += (text.empty() ? "" : ", ") + name + " x" + std::to_string(count);
  }
  return text.empty() ? "none" : text;
}

// Every time is counted from exec, so the exec row is zero. The load average is read when the
// table prints.
void PrintTable(const std::vector<Condition>& conditions, int starts) {
  std::printf("The program's start on X11 (Xvfb 1280x1024, no window manager), seen from outside:\n"
              "ms since exec under strace -f, median of %d starts after a warm-up; "
              "load average at the end: %.2f.\n\n",
              starts, LoadAverage());
  PrintRow("session bus:", conditions, [](const Condition& c) { return c.name; });
  PrintRow("exec", conditions, [](const Condition&) { return std::string("0.0"); });
  for (const auto& [phase, label] : PhaseNames) {
    PrintRow(label, conditions, [phase = phase](const Condition& c) {
      const auto found = c.phases.find(phase);
      return Median(found != c.phases.end() ? found->second : std::vector<double>{});
    });
  }
  PrintRow("first picture on screen (the probe's look)", conditions,
           [](const Condition& c) { return Median(c.pictureTracedMs); });
  PrintRow("without strace: exec to first picture", conditions,
           [](const Condition& c) { return Median(c.pictureMs); });
  PrintRow("left running once the program ended", conditions, Leftovers);
}

void PrintNotes(const char* title, const std::vector<TracedStart::Note>& notes) {
  std::printf("  %s:%s\n", title, notes.empty() ? " none" : "");
  for (const auto& [ms, what] : notes) {
    std::printf("    %7.1f  %s\n", ms, what.c_str());
  }
}

// Reads each condition's last start, which Measure sets only when starts is at least 1.
void PrintLastStarts(const std::vector<Condition>& conditions) {
  std::printf("\nIn the last traced start, ms since exec:\n");
  for (const Condition& condition : conditions) {
    std::printf("%s:\n", condition.name.c_str());
    PrintNotes("sockets connected", condition.last->connects);
    PrintNotes("D-Bus method calls", condition.last->busCalls);
    PrintNotes("programs started", condition.last->programsRun);
  }
}

}  // namespace

bool BreakDownStart(int starts) {
  const frames::FrameHolders holders = frames::FrameHolders::Builtin();
  const Viewer program = ProgramViewer(holders);
  const e2e::XServer server;
  XScreenWatch screen(server.Display());
  std::vector<Condition> conditions;
  // The variable is set only while this Measure runs, so each condition's children see only its
  // address, or none.
  const auto measure = [&](const char* name, const std::optional<std::string>& address) {
    // The probe's own variable, which every child inherits.
    const e2e::ScopedEnvironmentVariable variable(BusVariable, address);
    conditions.emplace_back(name);
    return Measure(server, screen, program, starts, conditions.back());
  };
  const PrivateBus bus;
  // The conditions run in turn on one server and screen watch. The first that fails stops the
  // rest, and then nothing is printed.
  if (!measure("private bus", bus.Address()) ||
      !measure("no bus at the address", "unix:path=/nonexistent/zav-bus") ||
      !measure("no address set", std::nullopt)) {
    return false;
  }
  PrintTable(conditions, starts);
  PrintLastStarts(conditions);
  return true;
}

}  // namespace zav::bench
