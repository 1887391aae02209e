#include "tests/support/weston_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

using namespace std::chrono_literals;

constexpr const char* SocketName = "wayland-zav";

// The screenshots weston-screenshooter leaves in `folder`, newest last.
std::vector<std::filesystem::path> Screenshots(const std::string& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("wayland-screenshot")) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

WestonSession::WestonSession(QSize size, int scale) {
  folder_ = "/tmp/zav-weston-XXXXXX";
  std::array<int, 2> pipeFds{};
  if (mkdtemp(folder_.data()) == nullptr || pipe(pipeFds.data()) != 0) {
    throw std::runtime_error("no runtime folder or pipe for weston");
  }
  weston_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{ZAV_HEADLESS_COMPOSITOR, "weston", std::to_string(pipeFds[1]),
                               SocketName,
                               std::to_string(size.width()) + "x" + std::to_string(size.height()),
                               std::to_string(scale)},
      std::vector<std::string>{"XDG_RUNTIME_DIR=" + folder_, "WAYLAND_DISPLAY=", "DISPLAY="});
  close(pipeFds[1]);
  const std::string ready = ReadUntil(pipeFds[0], "\n\n");
  close(pipeFds[0]);
  socket_ = folder_ + "/" + SocketName;
  // The shell's panel shows once weston draws: by then it accepts clients.
  if (ready.find("WAYLAND_DISPLAY=" + socket_ + "\n") == std::string::npos ||
      !WaitUntil([this] { return !Grab().isNull(); }, 20s)) {
    const std::string output = weston_->Output();
    weston_.reset();
    std::filesystem::remove_all(folder_);
    throw std::runtime_error("weston did not start: " + output);
  }
}

WestonSession::~WestonSession() {
  weston_.reset();  // ends it
  std::filesystem::remove_all(folder_);
}

std::vector<std::string> WestonSession::ClientEnvironment() const {
  return {"WAYLAND_DISPLAY=" + socket_, "XDG_RUNTIME_DIR=" + folder_};
}

std::vector<std::string> WestonSession::QtClientEnvironment() const {
  std::vector<std::string> environment = ClientEnvironment();
  environment.insert(environment.end(), {"QT_QPA_PLATFORM=", "DISPLAY="});
  return environment;
}

QImage WestonSession::Grab() const {
  for (const auto& old : Screenshots(folder_)) {
    std::filesystem::remove(old);
  }
  // It writes its file into the folder it runs in.
  ChildProcess shooter({"env", "-C", folder_, "weston-screenshooter"}, ClientEnvironment());
  const auto shots =
      shooter.WaitExit(10s) == 0 ? Screenshots(folder_) : std::vector<std::filesystem::path>{};
  if (shots.empty()) {
    return {};
  }
  const std::filesystem::path& shot = shots.back();
  QImage image(QString::fromStdString(shot.string()));
  std::filesystem::remove(shot);
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace zav::e2e
