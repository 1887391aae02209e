#include "app/desktop_integration/display_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <array>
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

QtMessageHandler previousHandler = nullptr;
bool guarding = false;
std::function<void()> inTheUsersLanguage;

// What Qt said so far while starting; its warnings before the fatal message
// tell why that came.
StartReport& Report() {
  static StartReport report;
  return report;
}

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// The line in UTF-8, as Qt 6 takes every locale's text to be.
[[noreturn]] void EndWith(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  StartReport& report = Report();
  report.messages.push_back(message.toStdString());
  if (type == QtFatalMsg) {
    inTheUsersLanguage();
    report.platform = Variable("QT_QPA_PLATFORM");
    report.display = Variable("DISPLAY");
    report.waylandDisplay = Variable("WAYLAND_DISPLAY");
    EndWith(StartFailureLine(StartFailureReasons(report)));
  }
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
// XDG_RUNTIME_DIR): while Qt starts they join its messages, afterwards they
// are written as libwayland would.
void OnWaylandLog(const char* format, va_list arguments) {
  if (!guarding) {
    std::vfprintf(stderr, format, arguments);
    return;
  }
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  Report().messages.emplace_back(text.data());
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
