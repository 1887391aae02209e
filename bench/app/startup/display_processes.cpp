#include "bench/app/startup/display_processes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zav::bench {
namespace {

bool HasVariable(const std::filesystem::path& process, const std::string& variable) {
  std::ifstream environ(process / "environ", std::ios::binary);
  for (std::string entry; std::getline(environ, entry, '\0');) {
    if (entry == variable) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::map<pid_t, std::string> DisplayProcesses(const std::string& display) {
  std::map<pid_t, std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos ||
        !HasVariable(entry.path(), "DISPLAY=" + display)) {
      continue;
    }
    std::ifstream comm(entry.path() / "comm");
    std::string command;
    std::getline(comm, command);
    found[static_cast<pid_t>(std::stol(name))] = command;
  }
  return found;
}

}  // namespace zav::bench
