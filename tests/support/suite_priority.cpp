#include "tests/support/suite_priority.h"

#include <sys/resource.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zav::e2e {

void GiveTheSuitesNiceness(pid_t pid) {
  const char* given = std::getenv(NicenessVariable);
  if (given == nullptr) {
    return;
  }
  const std::string text = given;
  std::size_t used = 0;
  int niceness = 0;
  try {
    niceness = std::stoi(text, &used);
  } catch (const std::logic_error&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || niceness < 0 || niceness > 19) {
    throw std::runtime_error(std::string(NicenessVariable) +
                             " is not a niceness from 0 to 19: " + text);
  }
  // The program's main thread, which runs the loop; threads it starts
  // later take its niceness with them.
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(pid), niceness) != 0) {
    throw std::runtime_error("cannot lower the priority of the program under test");
  }
}

}  // namespace zav::e2e
