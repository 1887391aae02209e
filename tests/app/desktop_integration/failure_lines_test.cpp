#include "app/desktop_integration/failure_lines.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "translations/translators.h"

namespace zav::app {
namespace {

using enum StartFailureCause;
using System = ConnectionLoss::System;

struct LineCase {
  const char* name;
  const char* language;  // whose translations are installed; none when empty
  std::function<QString()> line;
  const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

const LineCase LineCases[] = {
    // Without a translation, the program's own English, as it always was.
    {"NoSuchWindowSystem", "",
     [] {
       return StartFailureLine({{NoSuchWindowSystem, "bogus", "bogus"}});
     },
     "zav: Qt has no window system \"bogus\" (QT_QPA_PLATFORM=\"bogus\"; xcb is X11, wayland "
     "is Wayland)"},
    {"DisplayNotSet", "",
     [] {
       return StartFailureLine({{DisplayNotSet, "", ""}});
     },
     "zav: cannot open an X11 display: DISPLAY is not set"},
    {"NoXDisplay", "",
     [] {
       return StartFailureLine({{NoXDisplay, ":99", ""}});
     },
     "zav: cannot open the X11 display \":99\""},
    {"NoCompositor", "",
     [] {
       return StartFailureLine({{NoCompositor, "wayland-1", "No such file or directory"}});
     },
     "zav: cannot connect to a Wayland compositor at \"wayland-1\" (No such file or directory)"},
    {"WindowSystemFailed", "",
     [] {
       return StartFailureLine({{WindowSystemFailed, "eglfs", ""}});
     },
     "zav: Qt could not start the window system \"eglfs\""},
    {"NotKnown", "",
     [] {
       return StartFailureLine({{NotKnown, "", "Something else went wrong."}});
     },
     "zav: cannot start a window system: Something else went wrong."},
    {"EachSystemTriedInTurn", "",
     [] {
       return StartFailureLine(
           {{NoCompositor, "wayland-0", "No such file or directory"}, {NoXDisplay, ":99", ""}});
     },
     "zav: cannot connect to a Wayland compositor at \"wayland-0\" (No such file or directory); "
     "cannot open the X11 display \":99\""},
    {"ShallowScreen", "", [] { return ShallowScreenLine(8, 15); },
     "zav: cannot draw on this screen: it has 8-bit colour, and zav needs 15-bit colour or "
     "more"},
    {"LostTheCompositor", "",
     [] {
       return ConnectionLossLine({System::Wayland, "wayland-1"});
     },
     "zav: lost the connection to the Wayland compositor at \"wayland-1\": it has gone away"},
    {"LostTheXServer", "",
     [] {
       return ConnectionLossLine({System::X11, ":3"});
     },
     "zav: lost the connection to the X11 display \":3\": it has gone away"},
    // A language the program is not translated into leaves it English.
    {"NoXDisplayInAnUntranslatedLanguage", "nl",
     [] {
       return StartFailureLine({{NoXDisplay, ":99", ""}});
     },
     "zav: cannot open the X11 display \":99\""},
    // German: the names, the program's name and the system's words stay.
    {"NoXDisplayInGerman", "de",
     [] {
       return StartFailureLine({{NoXDisplay, ":99", ""}});
     },
     "zav: das X11-Display „:99“ kann nicht geöffnet werden"},
    {"EachSystemTriedInTurnInGerman", "de",
     [] {
       return StartFailureLine(
           {{NoCompositor, "wayland-0", "No such file or directory"}, {DisplayNotSet, "", ""}});
     },
     "zav: keine Verbindung zu einem Wayland-Compositor unter „wayland-0“ (No such file or "
     "directory); X11-Display kann nicht geöffnet werden: DISPLAY ist nicht gesetzt"},
    {"ShallowScreenInGerman", "de", [] { return ShallowScreenLine(8, 15); },
     "zav: auf diesem Bildschirm kann nicht gezeichnet werden: die Farbtiefe beträgt 8 Bit, "
     "zav benötigt mindestens 15 Bit"},
    {"LostTheXServerInGerman", "de",
     [] {
       return ConnectionLossLine({System::X11, ":3"});
     },
     "zav: Verbindung zum X11-Display „:3“ verloren: der X-Server wurde beendet"},
    // Japanese joins two reasons with its own punctuation.
    {"EachSystemTriedInTurnInJapanese", "ja",
     [] {
       return StartFailureLine(
           {{NoCompositor, "wayland-0", "No such file or directory"}, {NoXDisplay, ":99", ""}});
     },
     "zav: 「wayland-0」の Wayland コンポジターに接続できません（No such file or "
     "directory）；X11 ディスプレイ「:99」を開けません"},
};

class FailureLine : public testing::TestWithParam<LineCase> {};

TEST_P(FailureLine, IsWordedInTheInstalledLanguage) {
  const LineCase& c = GetParam();
  translations::Translators translators(QLocale(QString::fromLatin1(c.language)));
  translators.Install();
  EXPECT_EQ(c.line().toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, FailureLine, testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
