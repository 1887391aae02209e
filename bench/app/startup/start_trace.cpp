/*
 * Turns the parsed strace calls into a TracedStart. ReadTracedStart waits for the first successful
 * execve, keeps its pid and adds each thread that clone results show. Every call of those threads
 * goes through Count (thread sets), NotePhases (phases from paths, connects and exits) and Follow
 * (per-descriptor socket conversations fed the dumped bytes). Calls of other pids only record
 * programs run. After the loop, the conversations are read for window phases and bus calls, and
 * the programs run are listed.
 */
#include "bench/app/startup/start_trace.h"

#include <memory>
#include <optional>
#include <regex>
#include <set>

#include "bench/app/startup/dbus_conversation.h"
#include "bench/app/startup/x11_conversation.h"

namespace zav::bench {
namespace {

// The conversations on the program's sockets, by descriptor; a
// descriptor closed or opened again starts afresh.
struct Sockets {
  struct Socket {
    std::string path;
    std::unique_ptr<X11Conversation> x11;
    std::unique_ptr<DBusConversation> dbus;
    // What the program wrote first, until it tells whether D-Bus: libdbus
    // writes the opening nul byte on its own.
    std::vector<std::uint8_t> opening;
  };
  // Open connections by descriptor number. The done lists keep the conversations of closed
  // descriptors in closing order and are read after the loop.
  std::map<int, Socket> byFd;
  std::vector<std::unique_ptr<X11Conversation>> x11Done;
  std::vector<std::unique_ptr<DBusConversation>> dbusDone;

  // Moves the conversation out before erasing, so its data outlives a reuse of the number; an
  // unknown descriptor is ignored.
  void Close(int fd) {
    const auto socket = byFd.find(fd);
    if (socket == byFd.end()) {
      return;
    }
    if (socket->second.x11) {
      x11Done.push_back(std::move(socket->second.x11));
    }
    if (socket->second.dbus) {
      dbusDone.push_back(std::move(socket->second.dbus));
    }
    byFd.erase(socket);
  }
};

// Enough of a connection's first bytes to tell D-Bus.
constexpr std::size_t OpeningLength = 16;

bool Writes(const std::string& name) {
  return name == "write" || name == "writev" || name == "sendmsg" || name == "sendto";
}

bool Reads(const std::string& name) {
  return name == "read" || name == "recvmsg" || name == "recvfrom";
}

// A descriptor number openat or socket returned. A failed call's result begins with '-' and yields
// none.
std::optional<int> NewDescriptor(const SystemCall& call) {
  if (call.name != "openat" && call.name != "socket") {
    return std::nullopt;
  }
  const std::string result = ResultOf(call);
  return !result.empty() && result[0] != '-' ? std::optional<int>(std::stoi(result)) : std::nullopt;
}

// Takes the quoted sun_path, with or without the leading @ of an abstract socket; otherwise keeps
// the whole text.
std::string SocketPath(const std::string& text) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(R"re(sun_path=@?"([^"]*)")re")) ? match[1].str()
                                                                                   : text;
}

// A new descriptor or a connect on a number still listed ends the old conversation first. Every
// connect is noted with its result, failed or not. Writes on an untyped socket are gathered until
// about 16 bytes. Once Opens accepts them, the gathered bytes, this call's included, go to the new
// D-Bus conversation at once. A socket neither X11 nor D-Bus is then ignored. Reads on a D-Bus
// socket are not fed.
void Follow(const SystemCall& call, Sockets& sockets, TracedStart& start) {
  const double ms = (call.seconds - start.execSeconds) * 1e3;
  if (const std::optional<int> fd = NewDescriptor(call)) {
    sockets.Close(*fd);
  } else if (call.name == "close") {
    sockets.Close(call.fd);
  } else if (call.name == "connect") {
    sockets.Close(call.fd);
    Sockets::Socket& socket = sockets.byFd[call.fd];
    socket.path = SocketPath(call.text);
    start.connects.emplace_back(ms, socket.path + " = " + ResultOf(call));
    if (socket.path.find(".X11-unix/") != std::string::npos) {
      socket.x11 = std::make_unique<X11Conversation>();
    }
  } else if (auto socket = sockets.byFd.find(call.fd); socket != sockets.byFd.end()) {
    Sockets::Socket& s = socket->second;
    if (Writes(call.name) && !s.x11 && !s.dbus && s.opening.size() < OpeningLength) {
      s.opening.insert(s.opening.end(), call.data.begin(), call.data.end());
      if (DBusConversation::Opens(s.opening)) {
        s.dbus = std::make_unique<DBusConversation>();
        s.dbus->Written(s.opening, call.seconds);
        return;
      }
    }
    if (s.x11 && Writes(call.name)) {
      s.x11->Written(call.data, call.seconds);
    } else if (s.x11 && Reads(call.name)) {
      s.x11->Read(call.data, call.seconds);
    } else if (s.dbus && Writes(call.name)) {
      s.dbus->Written(call.data, call.seconds);
    }
  }
}

// The program's own threads: its first pid and those it made with
// CLONE_THREAD; also the threads that lowered their priority to decode.
struct Threads {
  std::set<int> program;
  std::set<int> decoders;
};

// A clone's result is the new thread's id. A setpriority of PRIO_PROCESS to 10 for a given id
// marks that thread as a decoder.
void Count(const SystemCall& call, Threads& threads) {
  if ((call.name == "clone" || call.name == "clone3") &&
      call.text.find("CLONE_THREAD") != std::string::npos) {
    const std::string result = ResultOf(call);
    if (!result.empty() && result[0] != '-') {
      threads.program.insert(std::stoi(result));
    }
  }
  std::smatch match;
  if (call.name == "setpriority" &&
      std::regex_search(call.text, match, std::regex(R"(PRIO_PROCESS, (\d+), 10)"))) {
    threads.decoders.insert(std::stoi(match[1]));
  }
}

// try_emplace keeps the first time a phase is noted.
void Note(TracedStart& start, Phase phase, double seconds) {
  start.ms.try_emplace(phase, (seconds - start.execSeconds) * 1e3);
}

// The window is the first CreateWindow of exactly width by height; only later requests and events
// on that id count. With several X11 conversations, the one closed first notes each phase first.
void ReadWindow(const X11Conversation& x11, std::uint16_t width, std::uint16_t height,
                TracedStart& start) {
  std::uint32_t window = 0;
  for (const X11Message& m : x11.Messages()) {
    const bool ours = window != 0 && m.window == window;
    if (m.kind == X11Message::Kind::Request) {
      if (m.code == x11::CreateWindow && m.width == width && m.height == height && window == 0) {
        window = m.window;
        Note(start, Phase::WindowCreated, m.seconds);
      } else if (ours && m.code == x11::MapWindow) {
        Note(start, Phase::MapRequested, m.seconds);
      } else if (ours && (m.code == x11::PutImage || m.code == x11::CopyArea ||
                          (m.extension == "MIT-SHM" && m.minor == x11::ShmPutImage))) {
        Note(start, Phase::FirstPaint, m.seconds);
      }
    } else if (ours && m.kind == X11Message::Kind::Event) {
      if (m.code == x11::MapNotify) {
        Note(start, Phase::Mapped, m.seconds);
      } else if (m.code == x11::Expose) {
        Note(start, Phase::Exposed, m.seconds);
      } else if (m.code == x11::FocusIn) {
        Note(start, Phase::Activated, m.seconds);
      }
    }
  }
}

// For example "org.freedesktop.DBus.Hello to org.freedesktop.DBus /org/freedesktop/DBus", each
// argument quoted before " to ".
std::string CallText(const DBusCall& call) {
  std::string text = call.interface + "." + call.member;
  for (const std::string& argument : call.arguments) {
    text += " \"" + argument + "\"";
  }
  return text + " to " + call.destination + " " + call.path;
}

// The steps where Qt first opens a folder or file of its own plugins.
const std::pair<const char*, Phase> PluginSteps[] = {
    {"/platforms/libqxcb.so", Phase::PlatformPlugin},
    {"/plugins/platforminputcontexts", Phase::InputMethods},
    {"/plugins/styles", Phase::StyleLookedUp},
    {"/plugins/accessiblebridge", Phase::AccessibleBridge},
};

// Plugin paths match any openat, found or not, since the phases mark where Qt looked.
// PicturesDecoded is overwritten at each decoder's exit, so the last exit stands.
void NotePhases(const SystemCall& call, const Threads& threads, TracedStart& start) {
  for (const auto& [path, phase] : PluginSteps) {
    if (call.name == "openat" && call.text.find(path) != std::string::npos) {
      Note(start, phase, call.seconds);
    }
  }
  if (call.name == "connect" && call.text.find(".X11-unix/") != std::string::npos) {
    Note(start, Phase::XConnected, call.seconds);
  } else if ((call.name == "clone" || call.name == "clone3") && !start.ms.contains(Phase::MainRunning)) {
    Note(start, Phase::MainRunning, call.seconds);
  }
  if (call.name == "exited" || call.name == "exit") {
    if (threads.decoders.contains(call.pid)) {
      start.ms[Phase::PicturesDecoded] = (call.seconds - start.execSeconds) * 1e3;
    }
  }
}

// The last library the loader opened: before main, each one it needed.
void NoteLibraries(const std::vector<SystemCall>& calls, int pid, TracedStart& start) {
  for (const SystemCall& call : calls) {
    if (call.pid != pid) {
      continue;
    }
    // Only the given pid's calls before its first clone count; each successful .so open overwrites
    // the time, so the last stands. ENOENT results are skipped.
    if (call.name == "clone" || call.name == "clone3") {
      return;
    }
    if (call.name == "openat" && call.text.find(".so") != std::string::npos &&
        ResultOf(call).find("ENOENT") == std::string::npos) {
      start.ms[Phase::LibrariesLoaded] = (call.seconds - start.execSeconds) * 1e3;
    }
  }
}

// A program a child process tried to run: the shell's search along PATH
// tries each folder in turn.
struct ProgramRun {
  double seconds = 0;
  std::string command;
  bool started = false;
};

// The first execve of a pid holds the time and command; started turns true if any try returned 0.
// A shell trying two folders gives one entry, with the first folder's path.
void NoteProgram(const SystemCall& call, std::map<int, ProgramRun>& runs) {
  if (call.name != "execve") {
    return;
  }
  const auto [run, first] = runs.try_emplace(call.pid);
  if (first) {
    run->second.seconds = call.seconds;
    // The path, and the arguments up to the environment.
    run->second.command = call.text.substr(0, call.text.find(']') + 1);
  }
  run->second.started = run->second.started || ResultOf(call) == "0";
}

}  // namespace

TracedStart ReadTracedStart(const std::vector<SystemCall>& calls, std::uint16_t width,
                            std::uint16_t height) {
  TracedStart start;
  Threads threads;
  Sockets sockets;
  std::map<int, ProgramRun> runs;
  for (const SystemCall& call : calls) {
    // Calls before the program's own exec are skipped.
    if (threads.program.empty()) {
      if (call.name == "execve" && ResultOf(call) == "0") {
        threads.program.insert(call.pid);
        start.execSeconds = call.seconds;
      }
      continue;
    }
    if (!threads.program.contains(call.pid)) {
      NoteProgram(call, runs);
      continue;
    }
    Count(call, threads);
    NotePhases(call, threads, start);
    Follow(call, sockets, start);
  }
  // Without a successful execve, the start is empty and execSeconds stays 0.
  if (threads.program.empty()) {
    return start;
  }
  NoteLibraries(calls, *threads.program.begin(), start);
  // Closing the rest moves their conversations to the done lists read below.
  while (!sockets.byFd.empty()) {
    sockets.Close(sockets.byFd.begin()->first);
  }
  for (const auto& x11 : sockets.x11Done) {
    ReadWindow(*x11, width, height, start);
  }
  // Listed by pid, the map's order.
  for (const auto& [pid, run] : runs) {
    start.programsRun.emplace_back((run.seconds - start.execSeconds) * 1e3,
                                   run.command + (run.started ? "" : " (not found)"));
  }
  // Each conversation's first call is noted as BusHello; the first conversation closed wins.
  for (const auto& dbus : sockets.dbusDone) {
    if (!dbus->Calls().empty()) {
      Note(start, Phase::BusHello, dbus->Calls().front().seconds);
    }
    for (const DBusCall& call : dbus->Calls()) {
      start.busCalls.emplace_back((call.seconds - start.execSeconds) * 1e3, CallText(call));
    }
  }
  return start;
}

}  // namespace zav::bench
