#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace zav::bench {

// The processes running now that were started for the X display
// `display`: those whose environment holds DISPLAY=`display`, which every
// program the program under test starts inherits. By pid, their names.
std::map<pid_t, std::string> DisplayProcesses(const std::string& display);

}  // namespace zav::bench
