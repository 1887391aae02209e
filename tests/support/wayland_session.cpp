#include "tests/support/wayland_session.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

using namespace std::chrono_literals;

// The output until a test asks for another: room for the window with its
// caption bar, and small, since a screenshot waits for the compositor to
// draw the whole output.
const char* const Configuration =
    "xwayland disable\n"
    "output * mode 1280x720 scale 1\n";

// A folder the compositor's user owns alone.
std::string MakeRuntimeFolder(uid_t user, gid_t group) {
  std::string path = "/tmp/zav-wayland-XXXXXX";
  if (mkdtemp(path.data()) == nullptr || chown(path.c_str(), user, group) != 0) {
    throw std::runtime_error("no runtime folder for the compositor");
  }
  return path;
}

// How to start sway: as nobody when we are root, as ourselves otherwise.
// As nobody it also ends when the test program does, even when that is
// killed before it can stop sway.
std::vector<std::string> SwayCommand(const std::string& configuration) {
  std::vector<std::string> command;
  if (getuid() == 0) {
    command = {"setpriv",        "--reuid=nobody", "--regid=nogroup",
               "--clear-groups", "--pdeathsig",    "TERM"};
  }
  command.insert(command.end(), {"sway", "--config", configuration});
  return command;
}

// The entry of `folder` whose name starts with `prefix` and is a socket.
std::string SocketIn(const std::string& folder, const std::string& prefix) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_socket() && entry.path().filename().string().starts_with(prefix)) {
      return entry.path().string();
    }
  }
  return {};
}

}  // namespace

WaylandSession::WaylandSession() {
  const passwd* nobody = getpwnam("nobody");
  const group* nogroup = getgrnam("nogroup");
  const bool root = getuid() == 0;
  if (root && (nobody == nullptr || nogroup == nullptr)) {
    throw std::runtime_error("no user nobody to run the compositor as");
  }
  folder_ = MakeRuntimeFolder(root ? nobody->pw_uid : getuid(), root ? nogroup->gr_gid : getgid());
  const std::string configuration = folder_ + "/config";
  std::ofstream(configuration) << Configuration;
  chmod(configuration.c_str(), 0644);
  sway_ = std::make_unique<ChildProcess>(
      SwayCommand(configuration),
      std::vector<std::string>{"XDG_RUNTIME_DIR=" + folder_, "HOME=" + folder_,
                               "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1",
                               "WLR_RENDERER=pixman", "WAYLAND_DISPLAY=", "DISPLAY="});
  const bool ready = WaitUntil(
      [this] {
        waylandSocket_ = SocketIn(folder_, "wayland-");
        ipcSocket_ = SocketIn(folder_, "sway-ipc.");
        return !waylandSocket_.empty() && !ipcSocket_.empty() && Query("get_version").isObject();
      },
      20s);
  if (!ready) {
    const std::string output = sway_->Output();
    sway_.reset();
    std::filesystem::remove_all(folder_);
    throw std::runtime_error("sway did not start: " + output);
  }
}

WaylandSession::~WaylandSession() {
  Msg({"exit"});
  if (!sway_->WaitExit(5s)) {
    sway_->Kill();
  }
  std::filesystem::remove_all(folder_);
}

std::vector<std::string> WaylandSession::ClientEnvironment() const {
  return {"WAYLAND_DISPLAY=" + waylandSocket_, "SWAYSOCK=" + ipcSocket_};
}

std::vector<std::string> WaylandSession::QtClientEnvironment() const {
  std::vector<std::string> environment = ClientEnvironment();
  environment.emplace_back("QT_QPA_PLATFORM=wayland");
  // On Wayland the client draws the pointer: Qt loads the cursor theme at
  // the pointer's first entry. Under AddressSanitizer that held the program
  // for a second, and a click and a move given meanwhile were handled at
  // once after a picture that only seemed to hold. With no theme to find,
  // Qt takes libwayland-cursor's own arrow at once.
  environment.emplace_back("XCURSOR_PATH=/nonexistent");
  return environment;
}

QImage WaylandSession::Grab(QRect area, int scale) const {
  const std::string region = std::to_string(area.x()) + "," + std::to_string(area.y()) + " " +
                             std::to_string(area.width()) + "x" + std::to_string(area.height());
  const std::string factor = std::to_string(scale > 0 ? scale : scale_);
  // PPM on stdout: no file, and no compression to wait for.
  ChildProcess grim({"grim", "-s", factor, "-g", region, "-t", "ppm", "-"}, ClientEnvironment());
  if (grim.WaitExit(10s) != 0) {
    return {};
  }
  return QImage::fromData(QByteArray::fromStdString(grim.Output()), "PPM")
      .convertToFormat(QImage::Format_RGB32);
}

std::string WaylandSession::Msg(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"swaymsg", "--socket", ipcSocket_, "--raw"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  // Its answer whatever its status: a refused command exits 2 and says why.
  ChildProcess swaymsg(command);
  swaymsg.WaitExit(10s);
  return swaymsg.Output();
}

void WaylandSession::Command(const std::string& command) const {
  const QJsonArray results =
      QJsonDocument::fromJson(QByteArray::fromStdString(Msg({command}))).array();
  for (const auto& result : results) {
    if (!result.toObject().value("success").toBool()) {
      throw std::runtime_error("sway refused \"" + command +
                               "\": " + result.toObject().value("error").toString().toStdString());
    }
  }
  if (results.isEmpty()) {
    throw std::runtime_error("sway did not answer \"" + command + "\"");
  }
}

QJsonDocument WaylandSession::Query(const std::string& type) const {
  return QJsonDocument::fromJson(QByteArray::fromStdString(Msg({"-t", type})));
}

void WaylandSession::SetOutput(QSize mode, int scale) {
  scale_ = scale;
  Command("output * mode " + std::to_string(mode.width()) + "x" + std::to_string(mode.height()) +
          " scale " + std::to_string(scale));
}

int WaylandSession::OutputScale() const { return scale_; }

QSize WaylandSession::LayoutSize() const {
  QSize layout;
  for (const auto& output : Query("get_outputs").array()) {
    const QJsonObject rect = output.toObject().value("rect").toObject();
    layout = layout.expandedTo({rect.value("x").toInt() + rect.value("width").toInt(),
                                rect.value("y").toInt() + rect.value("height").toInt()});
  }
  return layout;
}

}  // namespace zav::e2e
