#include "app/desktop_integration/failure_lines.h"

#include <QCoreApplication>
#include <QLocale>

namespace zav::app {
namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

QString Reason(const StartFailureReason& reason) {
  const QString name = FromStd(reason.name);
  const QString detail = FromStd(reason.detail);
  switch (reason.cause) {
    case StartFailureCause::NoSuchWindowSystem:
      //: Printed when the program cannot start: %1 is the window system asked
      //: for, %2 the variable's value. Keep QT_QPA_PLATFORM, xcb, wayland.
      return QCoreApplication::translate(
                 "StartFailure",
                 "Qt has no window system \"%1\" (QT_QPA_PLATFORM=\"%2\"; xcb is X11, wayland "
                 "is Wayland)")
          .arg(name, detail);
    case StartFailureCause::DisplayNotSet:
      //: Printed when the program cannot start. Keep DISPLAY: it is a variable.
      return QCoreApplication::translate("StartFailure",
                                         "cannot open an X11 display: DISPLAY is not set");
    case StartFailureCause::NoXDisplay:
      //: Printed when the program cannot start: %1 is the X11 display's name.
      return QCoreApplication::translate("StartFailure", "cannot open the X11 display \"%1\"")
          .arg(name);
    case StartFailureCause::NoCompositor:
      //: Printed when the program cannot start: %1 is the Wayland socket, %2
      //: the system's reason, which stays in English.
      return QCoreApplication::translate("StartFailure",
                                         "cannot connect to a Wayland compositor at \"%1\" (%2)")
          .arg(name, detail);
    case StartFailureCause::WindowSystemFailed:
      //: Printed when the program cannot start: %1 is the window system's name.
      return QCoreApplication::translate("StartFailure",
                                         "Qt could not start the window system \"%1\"")
          .arg(name);
    case StartFailureCause::NotKnown:
      //: Printed when the program cannot start: %1 is Qt's own message, which
      //: stays in English.
      return QCoreApplication::translate("StartFailure", "cannot start a window system: %1")
          .arg(detail);
  }
  return {};
}

}  // namespace

QString StartFailureLine(const std::vector<StartFailureReason>& reasons) {
  QString line;
  for (const StartFailureReason& reason : reasons) {
    //: Joins two reasons why the program could not start, each a window
    //: system Qt tried, in the order tried.
    line = line.isEmpty()
               ? Reason(reason)
               : QCoreApplication::translate("StartFailure", "%1; %2").arg(line, Reason(reason));
  }
  return QStringLiteral("zav: ") + line;
}

QString ConnectionLossLine(const ConnectionLoss& loss) {
  const QString where = FromStd(loss.where);
  switch (loss.system) {
    case ConnectionLoss::System::Wayland:
      //: Printed when the Wayland compositor ends while the program runs: %1
      //: is its socket.
      return QStringLiteral("zav: ") +
             QCoreApplication::translate(
                 "ConnectionLoss",
                 "lost the connection to the Wayland compositor at \"%1\": it has gone away")
                 .arg(where);
    case ConnectionLoss::System::X11:
      //: Printed when the X server ends while the program runs: %1 is the X11
      //: display's name.
      return QStringLiteral("zav: ") +
             QCoreApplication::translate(
                 "ConnectionLoss",
                 "lost the connection to the X11 display \"%1\": it has gone away")
                 .arg(where);
  }
  return {};
}

QString ShallowScreenLine(int depth, int needed) {
  const QLocale locale;
  //: Printed when the screen has too few colours for Qt to paint on: %1 is
  //: the screen's bits a pixel, %2 the fewest Qt paints on (15). Keep zav, the
  //: program's name.
  return QStringLiteral("zav: ") +
         QCoreApplication::translate(
             "StartFailure",
             "cannot draw on this screen: it has %1-bit colour, and zav needs %2-bit colour or "
             "more")
             .arg(locale.toString(depth), locale.toString(needed));
}

}  // namespace zav::app
