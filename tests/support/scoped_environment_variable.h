#pragma once

#include <optional>
#include <string>

namespace zav::e2e {

// Sets an environment variable of this process (nothing: unsets it) for
// the life of the object, which every child started meanwhile inherits;
// puts back what was there before.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const std::optional<std::string>& value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

}  // namespace zav::e2e
