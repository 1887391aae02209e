#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zav::e2e {

// A Wayland socket with no compositor behind it: it takes every connection
// and then never answers, or hangs up at once. In a private folder, gone
// with the object.
class FakeWaylandSocket {
 public:
  enum class Behaviour { NeverAnswers, HangsUp };

  explicit FakeWaylandSocket(Behaviour behaviour);  // throws if it cannot listen
  ~FakeWaylandSocket();
  FakeWaylandSocket(const FakeWaylandSocket&) = delete;
  FakeWaylandSocket& operator=(const FakeWaylandSocket&) = delete;

  // Absolute, as WAYLAND_DISPLAY may name it.
  const std::string& Path() const { return path_; }

 private:
  void TakeConnections();

  Behaviour behaviour_;
  std::string folder_;
  std::string path_;
  int listening_ = -1;
  std::vector<int> taken_;
  std::atomic<bool> closing_{false};
  std::thread taker_;
};

}  // namespace zav::e2e
