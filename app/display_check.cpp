#include "app/display_check.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace zav::app {
namespace {

QtMessageHandler previousHandler = nullptr;

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                    const QString& /*message*/) {
  if (type != QtFatalMsg) {
    // The platform's warnings before the fatal one would only repeat it.
    return;
  }
  // Qt tries the session's window system, X11 or Wayland: name both.
  std::fprintf(stderr,
               "zav: cannot open the display; start it in a desktop session "
               "(DISPLAY=\"%s\", WAYLAND_DISPLAY=\"%s\")\n",
               Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void GuardDisplayConnection() { previousHandler = qInstallMessageHandler(OnStartMessage); }

void EndDisplayGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace zav::app
