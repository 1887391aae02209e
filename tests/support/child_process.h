#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zav::e2e {

// What a child reads on stdin: nothing, or what Send writes.
enum class ChildInput { None, Pipe };

// A program started with its own argument list (no shell), stdout and
// stderr captured to a file. The destructor kills it if it still runs.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv,
                        const std::vector<std::string>& extraEnvironment = {},
                        ChildInput input = ChildInput::None);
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
  // Writes to its stdin, with ChildInput::Pipe; false if it is gone.
  bool Send(const std::string& text);
  void CloseInput();  // it then reads the end of its input

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string outputPath_;
  int inputFd_ = -1;
};

// Runs a command to its end and returns its stdout; empty on failure.
std::string RunAndRead(const std::vector<std::string>& argv);

// What a started helper writes to the pipe `fd` once it is ready, up to
// and with the first `end`, or up to the pipe's end if none comes
// (scripts/x-server.sh writes one line, scripts/headless-compositor.sh
// lines up to an empty one).
std::string ReadUntil(int fd, const std::string& end);

}  // namespace zav::e2e
