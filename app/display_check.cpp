#include "app/display_check.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace zav::app {
namespace {

QtMessageHandler previousHandler = nullptr;

void OnStartMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                    const QString& /*message*/) {
  if (type != QtFatalMsg) {
    // The platform's warnings before the fatal one would only repeat it.
    return;
  }
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr, "zav: cannot open the display \"%s\"; start it on a running X server\n",
               display != nullptr ? display : "");
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void GuardDisplayConnection() { previousHandler = qInstallMessageHandler(OnStartMessage); }

void EndDisplayGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace zav::app
