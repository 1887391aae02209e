// The niceness ./test.sh asks for the program under test, given to a
// started child as the suite starts it.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/suite_priority.h"

namespace zav::e2e {
namespace {

// Sets or clears the variable for one case and puts back what was there.
class NicenessVariable {
 public:
  explicit NicenessVariable(const std::optional<std::string>& value) {
    if (const char* before = std::getenv(Name)) {
      before_ = before;
    }
    Set(value);
  }
  ~NicenessVariable() { Set(before_); }
  NicenessVariable(const NicenessVariable&) = delete;
  NicenessVariable& operator=(const NicenessVariable&) = delete;

 private:
  static constexpr const char* Name = "ZAV_TEST_PROGRAM_NICENESS";
  static void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(Name, value->c_str(), 1);
    } else {
      unsetenv(Name);
    }
  }
  std::optional<std::string> before_;
};

int NicenessOf(pid_t pid) {
  errno = 0;
  const int niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
  EXPECT_EQ(errno, 0);
  return niceness;
}

TEST(SuitePriority, TheChildTakesTheNicenessAsked) {
  const NicenessVariable asked{std::string("19")};
  ChildProcess child({"sleep", "30"});
  GiveTheSuitesNiceness(child.Pid());
  EXPECT_EQ(NicenessOf(child.Pid()), 19);
}

TEST(SuitePriority, WithoutTheVariableTheChildKeepsTheSuitesOwn) {
  const NicenessVariable none(std::nullopt);
  ChildProcess child({"sleep", "30"});
  GiveTheSuitesNiceness(child.Pid());
  EXPECT_EQ(NicenessOf(child.Pid()), NicenessOf(0));
}

TEST(SuitePriority, AValueThatIsNoNicenessIsAnError) {
  for (const char* value : {"", "low", "19x", "-1", "20", "99999999999"}) {
    SCOPED_TRACE(value);
    const NicenessVariable asked{std::string(value)};
    ChildProcess child({"sleep", "30"});
    EXPECT_THROW(GiveTheSuitesNiceness(child.Pid()), std::runtime_error);
    EXPECT_EQ(NicenessOf(child.Pid()), NicenessOf(0));
  }
}

}  // namespace
}  // namespace zav::e2e
