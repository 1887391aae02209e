#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zav::e2e {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    bool replaced = false;
    for (const std::string& e : extra) {
      replaced = replaced || text.substr(0, text.find('=') + 1) == e.substr(0, e.find('=') + 1);
    }
    if (!replaced) {
      environment.push_back(text);
    }
  }
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

int StatusCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment, ChildInput input) {
  char path[] = "/tmp/zav-e2e-output-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    throw std::runtime_error("no temporary file");
  }
  outputPath_ = path;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
  // A socket rather than a pipe: writing to it after the child has gone
  // fails with an error instead of a SIGPIPE that would end the test.
  std::array<int, 2> inputSocket{-1, -1};
  if (input == ChildInput::Pipe &&
      socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputSocket.data()) == 0) {
    posix_spawn_file_actions_adddup2(&actions, inputSocket[0], STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = Environment(extraEnvironment);
  const int failed = posix_spawnp(&pid_, args[0].c_str(), &actions, nullptr, Pointers(args).data(),
                                  Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(fd);
  if (inputSocket[0] >= 0) {
    close(inputSocket[0]);
    inputFd_ = inputSocket[1];
  }
  if (failed != 0) {
    CloseInput();
    throw std::runtime_error("cannot start " + args[0]);
  }
}

ChildProcess::~ChildProcess() {
  CloseInput();
  Kill();
  std::remove(outputPath_.c_str());
}

std::optional<int> ChildProcess::WaitExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = StatusCode(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status_;
}

bool ChildProcess::Running() { return !WaitExit(std::chrono::milliseconds(0)).has_value(); }

void ChildProcess::Kill() {
  if (pid_ > 0 && Running()) {
    kill(pid_, SIGKILL);
    WaitExit(std::chrono::seconds(10));
  }
}

std::string ChildProcess::Output() const {
  std::ifstream in(outputPath_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ChildProcess::Send(const std::string& text) {
  std::size_t written = 0;
  while (inputFd_ >= 0 && written < text.size()) {
    const ssize_t n = send(inputFd_, text.data() + written, text.size() - written, MSG_NOSIGNAL);
    if (n <= 0) {
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return inputFd_ >= 0;
}

void ChildProcess::CloseInput() {
  if (inputFd_ >= 0) {
    close(inputFd_);
    inputFd_ = -1;
  }
}

std::string RunAndRead(const std::vector<std::string>& argv) {
  ChildProcess child(argv);
  if (child.WaitExit(std::chrono::seconds(20)) != 0) {
    return {};
  }
  return child.Output();
}

std::string ReadUntil(int fd, const std::string& end) {
  std::string text;
  std::array<char, 256> buffer{};
  while (text.find(end) == std::string::npos) {
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) {
      break;
    }
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace zav::e2e
