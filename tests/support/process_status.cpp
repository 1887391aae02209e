#include "tests/support/process_status.h"

#include <fstream>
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

}  // namespace zav::e2e
