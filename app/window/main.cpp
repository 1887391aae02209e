#include <QApplication>
#include <QLocale>
#include <QScreen>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/accessibility/accessible_interfaces.h"
#include "app/desktop_integration/display_check.h"
#include "app/desktop_integration/window_system_start.h"
#include "app/window/own_caption_bar.h"
#include "app/window/run_time_error_report.h"
#include "app/window/zav_window.h"
#include "frames/frame_holders.h"
#include "frames/picture_format.h"
#include "translations/translators.h"

int main(int /*argc*/, char** argv) {
  // The user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), in effect
  // once the application object exists; if Qt cannot reach the window
  // system, already while the object is being made, so that the line that
  // says so is in that language too.
  zav::translations::Translators translators(QLocale::system());
  zav::app::GuardDisplayConnection([&translators] { translators.Install(); });
  const zav::app::WindowSystemChoice windowSystem = zav::app::ChooseWindowSystem();
  zav::app::SwitchOffQtCaptionBar(windowSystem);
  // Lets the desktop match the window to the installed desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZAV_APP_ID));
  // The program takes no command line: Qt sees the program's name and the
  // window system chosen above only, so no argument can choose its
  // platform, plugins or style.
  char platformOption[] = "-platform";
  std::string platform;
  std::vector<char*> qtArguments{argv[0]};
  if (const char* chosen = zav::app::QtPlatformArgument(windowSystem.system)) {
    platform = chosen;
    qtArguments.insert(qtArguments.end(), {platformOption, platform.data()});
  }
  int qtArgc = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);
  QApplication application(qtArgc, qtArguments.data());
  translators.Install();
  zav::app::EndDisplayGuard();
  zav::app::RequireTrueColourScreen();
  zav::app::InstallAccessibleInterfaces();
  int status = EXIT_FAILURE;
  zav::app::ReportingRunTimeErrors(nullptr, [&] {
    // The set the screen needs, known once Qt has reached it: its first
    // picture decodes while the window opens, the others once loading the
    // frame table asks for them, after the first is shown (on two
    // processors, decoding them meanwhile put the first frame on screen 10
    // to 15% later); the loading waits for each picture as it takes it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    zav::app::ZAV window(zav::frames::FrameHolders::Builtin(
        zav::frames::DensityFor(screen != nullptr ? screen->devicePixelRatio() : 1.0),
        zav::frames::RestOfPictures::WhenAsked));
    // Qt falls back to XWayland where it cannot be a Wayland client: the
    // window manager then draws the caption bar.
    if (zav::app::OwnCaptionBarWanted(windowSystem) &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      zav::app::AddCaptionBar(window, window.Picture1());
    }
    window.ShowCentred();
    status = QApplication::exec();
  });
  return status;
}
