#pragma once

#include <sys/types.h>

namespace zav::e2e {

inline constexpr const char* NicenessVariable = "ZAV_TEST_PROGRAM_NICENESS";

// With ZAV_TEST_PROGRAM_NICENESS=N in the environment, gives the started
// program `pid` that niceness; without it, does nothing. ./test.sh sets it
// while it builds at the lowest priority beside the tests: the program's
// pause is a busy wait, which at the normal priority would hold a
// processor whole for as long as a test runs, and at the builds' own it
// shares it with them while its frames, timed by the clock, come as
// before. Throws on a value that is not a niceness.
void GiveTheSuitesNiceness(pid_t pid);

}  // namespace zav::e2e
