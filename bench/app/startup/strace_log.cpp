/*
 * Parses the log of strace -f -ttt with read=all and write=all into SystemCall records. Each line
 * that starts with a pid and a time becomes a call. An unfinished call is held per pid until its
 * resumed line, and hex dump lines add bytes to the call last pushed. Calls still held at the end
 * are appended last.
 */
#include "bench/app/startup/strace_log.h"

#include <cctype>
#include <map>
#include <sstream>

namespace zav::bench {
namespace {

// " | 00010  45 53 54 53      ESTS |": the hex columns come at a fixed
// place, before the same bytes as text, which may look like hex too.
constexpr std::size_t HexStart = 10;
constexpr std::size_t HexWidth = 49;

void AppendDump(const std::string& line, std::vector<std::uint8_t>& data) {
  std::istringstream hex(line.substr(HexStart, HexWidth));
  for (std::string byte; hex >> byte;) {
    data.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
  }
}

// "3, {sa_family=..." gives 3, since stoi stops at the comma; text starting with a letter, such as
// AT_FDCWD, gives -1.
int LeadingNumber(const std::string& text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) != 0
             ? std::stoi(text)
             : -1;
}

// "name(arguments..." into name and arguments.
SystemCall Begun(int pid, double seconds, const std::string& rest) {
  SystemCall call;
  call.pid = pid;
  call.seconds = seconds;
  call.name = rest.substr(0, rest.find('('));
  call.text = rest.substr(call.name.size() + 1);
  call.fd = LeadingNumber(call.text);
  return call;
}

}  // namespace

std::vector<SystemCall> ReadStraceLog(std::istream& log) {
  constexpr std::string_view Unfinished = " <unfinished ...>";
  std::vector<SystemCall> calls;
  std::map<int, SystemCall> interrupted;
  for (std::string line; std::getline(log, line);) {
    if (line.starts_with(" | ")) {
      // Dumps follow a call's finished line, so the bytes belong to the call pushed last.
      if (!calls.empty() && line.size() > HexStart) {
        AppendDump(line, calls.back().data);
      }
      continue;
    }
    std::istringstream fields(line);
    int pid = 0;
    double seconds = 0;
    if (!(fields >> pid >> seconds)) {
      continue;  // " * 12 bytes in buffer 0"
    }
    std::string rest;
    std::getline(fields >> std::ws, rest);
    if (rest.starts_with("+++")) {
      SystemCall exited;
      exited.pid = pid;
      exited.seconds = seconds;
      exited.name = "exited";
      exited.text = rest;
      calls.push_back(std::move(exited));
    } else if (rest.starts_with("<... ")) {
      // The text after "resumed>" is appended to the held call, which takes the resume time.
      SystemCall call = interrupted[pid];
      call.seconds = seconds;
      call.text += rest.substr(rest.find('>') + 1);
      calls.push_back(std::move(call));
      interrupted.erase(pid);
    } else if (rest.ends_with(Unfinished)) {
      interrupted[pid] = Begun(pid, seconds, rest.substr(0, rest.size() - Unfinished.size()));
    } else if (!rest.starts_with("---") && rest.find('(') != std::string::npos) {
      calls.push_back(Begun(pid, seconds, rest));
    }
  }
  // Calls that never ended (an exit, a wait when the program was killed).
  for (auto& [pid, call] : interrupted) {
    calls.push_back(std::move(call));
  }
  return calls;
}

// Uses the last ") = ", so "openat(...) = -1 ENOENT (No such file or directory)" gives "-1 ENOENT
// (No such file or directory)"; a call with no result gives "".
std::string ResultOf(const SystemCall& call) {
  const std::size_t equals = call.text.rfind(") = ");
  return equals == std::string::npos ? std::string() : call.text.substr(equals + 4);
}

}  // namespace zav::bench
