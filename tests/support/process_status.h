#pragma once

#include <sys/types.h>

#include <string_view>

namespace zav::e2e {

// A field in kB of /proc/PID/status, such as "VmRSS" (resident memory now)
// or "VmHWM" (its peak); -1 if the process or the field is not there.
long StatusFieldKb(pid_t pid, std::string_view field);

}  // namespace zav::e2e
