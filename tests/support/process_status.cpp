#include "tests/support/process_status.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zav::e2e {

long StatusFieldKb(pid_t pid, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const std::string label = std::string(field) + ":";
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(label)) {
      return std::stol(line.substr(label.size()));
    }
  }
  return -1;
}

std::chrono::milliseconds ProcessorTime(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) {
    return {};
  }
  // The name in parentheses may hold spaces; the fields after it are plain.
  // utime and stime are the 14th and 15th fields, the 12th and 13th after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skipped;
  for (int i = 0; i < 11; ++i) {
    fields >> skipped;
  }
  long long user = 0;
  long long kernel = 0;
  fields >> user >> kernel;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  return std::chrono::milliseconds((user + kernel) * 1000 / ticksPerSecond);
}

}  // namespace zav::e2e
