#include <QApplication>

#include <cstdlib>
#include <utility>

#include "app/accessible_interfaces.h"
#include "app/display_check.h"
#include "app/run_time_error_report.h"
#include "app/wayland_decorations.h"
#include "app/zav_window.h"
#include "frames/frame_holders.h"

int main(int /*argc*/, char** argv) {
  // The pictures decode while Qt starts and the window opens; loading the
  // frame table waits for each as it takes it.
  zav::frames::FrameHolders holders = zav::frames::FrameHolders::Builtin();
  zav::app::GuardDisplayConnection();
  zav::app::ChooseCaptionBar();
  // Lets the desktop match the window to the installed desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZAV_APP_ID));
  // The program takes no command line: Qt sees the program's name only, so
  // no argument can choose its platform, plugins or style.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  zav::app::EndDisplayGuard();
  zav::app::RequireTrueColourScreen();
  zav::app::InstallAccessibleInterfaces();
  int status = EXIT_FAILURE;
  zav::app::ReportingRunTimeErrors(nullptr, [&] {
    zav::app::ZAV window(std::move(holders));
    window.ShowCentred();
    status = QApplication::exec();
  });
  return status;
}
