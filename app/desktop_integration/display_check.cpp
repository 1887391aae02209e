#include "app/desktop_integration/display_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "app/desktop_integration/connection_loss.h"
#include "app/desktop_integration/failure_lines.h"
#include "app/desktop_integration/start_failure.h"

namespace zav::app {
namespace {

// Set before the handlers are installed, read by them on any thread.
QtMessageHandler previousHandler = nullptr;
std::function<void()> inTheUsersLanguage;
// Qt and libwayland call their handlers on whichever thread has something
// to say, the main thread or one of their own.
std::atomic<bool> guarding = false;
std::mutex reportLock;

// What Qt said so far while starting that tells why a start fails; its
// warnings before the fatal message tell why that came. Under reportLock.
StartReport& Report() {
  static StartReport report;
  return report;
}

void Keep(std::string message) {
  const std::lock_guard lock(reportLock);
  Report().messages.push_back(std::move(message));
}

StartReport KeptSoFar() {
  const std::lock_guard lock(reportLock);
  return Report();
}

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// The line in UTF-8, as Qt 6 takes every locale's text to be.
[[noreturn]] void EndWith(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// Qt's messages that tell why a start fails are kept for the one line;
// any other is shown as Qt shows it, at once.
void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::string text = message.toStdString();
  if (type != QtFatalMsg) {
    if (ReadsAsStartFailure(text)) {
      Keep(std::move(text));
    } else {
      previousHandler(type, context, message);
    }
    return;
  }
  Keep(std::move(text));
  StartReport report = KeptSoFar();
  // A second thread's fatal message waits here until the program has ended.
  static std::once_flag once;
  std::call_once(once, [&] {
    inTheUsersLanguage();
    report.platform = Variable("QT_QPA_PLATFORM");
    report.display = Variable("DISPLAY");
    report.waylandDisplay = Variable("WAYLAND_DISPLAY");
    EndWith(StartFailureLine(StartFailureReasons(report)));
  });
}

// Asked of xcb itself, which any thread may do: Qt's event reader finds a
// broken connection only on its next read, and other parts of Qt may speak
// of its consequences first.
bool X11ConnectionBroken() {
  auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

// Once the window shows, Qt's only words about the window system are about
// losing it, after which it ends the program: said in one line of our own.
void OnRunningMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (const auto loss = ConnectionLossOf(message.toStdString(), Variable("DISPLAY"),
                                         Variable("WAYLAND_DISPLAY"), X11ConnectionBroken())) {
    // Qt's threads may each find the connection broken: one line only.
    static std::once_flag once;
    std::call_once(once, [&] { EndWith(ConnectionLossLine(*loss)); });
  }
  previousHandler(type, context, message);
}

// libwayland writes some causes straight to stderr (an unset
// XDG_RUNTIME_DIR): while Qt starts, those that tell why a connection
// failed join Qt's messages; the others are written as libwayland writes
// them.
void OnWaylandLog(const char* format, va_list arguments) {
  if (!guarding) {
    std::vfprintf(stderr, format, arguments);
    return;
  }
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  if (ReadsAsStartFailure(text.data())) {
    Keep(text.data());
  } else {
    std::fputs(text.data(), stderr);
  }
}

// Fewer bits have no true-colour visual for Qt to paint on.
constexpr int TrueColourDepth = 15;

}  // namespace

void GuardDisplayConnection(std::function<void()> useTheUsersLanguage) {
  inTheUsersLanguage = std::move(useTheUsersLanguage);
  guarding = true;
  previousHandler = qInstallMessageHandler(OnStartMessage);
  wl_log_set_handler_client(OnWaylandLog);
}

void EndDisplayGuard() {
  guarding = false;
  qInstallMessageHandler(OnRunningMessage);
  const std::lock_guard lock(reportLock);
  Report() = {};
}

void RequireTrueColourScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int depth = screen != nullptr ? screen->depth() : TrueColourDepth;
  if (depth < TrueColourDepth) {
    EndWith(ShallowScreenLine(depth, TrueColourDepth));
  }
}

}  // namespace zav::app
