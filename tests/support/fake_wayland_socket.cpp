#include "tests/support/fake_wayland_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace zav::e2e {
namespace {

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) {
    throw std::runtime_error("socket path too long: " + path);
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

}  // namespace

FakeWaylandSocket::FakeWaylandSocket(Behaviour behaviour) : behaviour_(behaviour) {
  char folder[] = "/tmp/zav-fake-wayland-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    throw std::runtime_error("no temporary folder");
  }
  folder_ = folder;
  path_ = folder_ + "/wayland-0";
  const sockaddr_un address = AddressOf(path_);
  listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening_ < 0 ||
      bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(listening_, SOMAXCONN) != 0) {
    throw std::runtime_error("cannot listen on " + path_ + ": " + std::strerror(errno));
  }
  taker_ = std::thread([this] { TakeConnections(); });
}

FakeWaylandSocket::~FakeWaylandSocket() {
  // A connection of its own wakes the waiting accept, which then stops.
  closing_ = true;
  const int waker = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressOf(path_);
  connect(waker, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  taker_.join();
  close(waker);
  for (const int fd : taken_) {
    close(fd);
  }
  close(listening_);
  std::filesystem::remove_all(folder_);
}

void FakeWaylandSocket::TakeConnections() {
  while (!closing_) {
    const int fd = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) {
        continue;
      }
      return;
    }
    if (behaviour_ == Behaviour::HangsUp) {
      close(fd);
    } else {
      taken_.push_back(fd);
    }
  }
}

}  // namespace zav::e2e
