#pragma once

#include <sys/types.h>

#include <chrono>
#include <string_view>

namespace zav::e2e {

// A field in kB of /proc/PID/status, such as "VmRSS" (resident memory now)
// or "VmHWM" (its peak); -1 if the process or the field is not there.
long StatusFieldKb(pid_t pid, std::string_view field);

// The processor time the process has used so far, in user and kernel mode
// together (from /proc/PID/stat); zero if the process is not there.
std::chrono::milliseconds ProcessorTime(pid_t pid);

}  // namespace zav::e2e
