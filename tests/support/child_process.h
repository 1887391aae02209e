#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zav::e2e {

// A program started with its own argument list (no shell), stdout and
// stderr captured to a file. The destructor kills it if it still runs.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv,
                        const std::vector<std::string>& extraEnvironment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status, or nothing if it still runs after `timeout`. A child
  // ended by a signal reports 128 + the signal number.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout);
  bool Running();
  void Kill();
  pid_t Pid() const { return pid_; }
  std::string Output() const;  // what it wrote to stdout and stderr

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string outputPath_;
};

// Runs a command to its end and returns its stdout; empty on failure.
std::string RunAndRead(const std::vector<std::string>& argv);

}  // namespace zav::e2e
