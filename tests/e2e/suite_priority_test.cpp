// The niceness ./test.sh asks for the program under test, given to a
// started child as the suite starts it.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/suite_priority.h"

namespace zav::e2e {
namespace {

int NicenessOf(pid_t pid) {
  errno = 0;
  const int niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
  EXPECT_EQ(errno, 0);
  return niceness;
}

TEST(SuitePriority, TheChildTakesTheNicenessAsked) {
  const ScopedEnvironmentVariable asked(NicenessVariable, "19");
  ChildProcess child({"sleep", "30"});
  GiveTheSuitesNiceness(child.Pid());
  EXPECT_EQ(NicenessOf(child.Pid()), 19);
}

TEST(SuitePriority, WithoutTheVariableTheChildKeepsTheSuitesOwn) {
  const ScopedEnvironmentVariable none(NicenessVariable, std::nullopt);
  ChildProcess child({"sleep", "30"});
  GiveTheSuitesNiceness(child.Pid());
  EXPECT_EQ(NicenessOf(child.Pid()), NicenessOf(0));
}

TEST(SuitePriority, AValueThatIsNoNicenessIsAnError) {
  for (const char* value : {"", "low", "19x", "-1", "20", "99999999999"}) {
    SCOPED_TRACE(value);
    const ScopedEnvironmentVariable asked(NicenessVariable, value);
    ChildProcess child({"sleep", "30"});
    EXPECT_THROW(GiveTheSuitesNiceness(child.Pid()), std::runtime_error);
    EXPECT_EQ(NicenessOf(child.Pid()), NicenessOf(0));
  }
}

}  // namespace
}  // namespace zav::e2e
