#include "tests/support/scoped_environment_variable.h"

#include <cstdlib>

namespace zav::e2e {
namespace {

void Set(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name,
                                                     const std::optional<std::string>& value)
    : name_(name) {
  if (const char* before = std::getenv(name)) {
    before_ = before;
  }
  Set(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() { Set(name_, before_); }

}  // namespace zav::e2e
