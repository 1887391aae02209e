#include "app/desktop_integration/start_failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zav::app {
namespace {

// Qt's closing words when no window system starts.
const std::string Fatal =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: wayland-egl, minimal, xcb, wayland.\n";

struct FailureCase {
  const char* name;
  StartReport report;
  const char* line;
};

// What Qt 6 reports, message for message, in each of these starts.
const FailureCase FailureCases[] = {
    {"UnknownPlatform",
     {{"Could not find the Qt platform plugin \"bogus\" in \"\"", Fatal}, "bogus", ":0", ""},
     "zav: Qt has no window system \"bogus\" (QT_QPA_PLATFORM=\"bogus\"; xcb is X11, wayland "
     "is Wayland)"},
    {"NoXDisplay",
     {{"could not connect to display :99",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "", ":99", ""},
     "zav: cannot open the X11 display \":99\""},
    {"DisplayNotSet",
     {{"could not connect to display ",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "", "", ""},
     "zav: cannot open an X11 display: DISPLAY is not set"},
    {"NoCompositor",
     {{"Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       Fatal},
      "wayland", "", "wayland-1"},
     "zav: cannot connect to a Wayland compositor at \"wayland-1\" (No such file or directory)"},
    {"NoCompositorAtTheDefaultSocket",
     {{"Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       Fatal},
      "wayland", "", ""},
     "zav: cannot connect to a Wayland compositor at \"wayland-0\" (No such file or directory)"},
    {"EachSystemTriedInTurn",
     {{"Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       "could not connect to display :99",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "wayland;xcb", ":99", ""},
     "zav: cannot connect to a Wayland compositor at \"wayland-0\" (No such file or directory); "
     "cannot open the X11 display \":99\""},
    {"PluginFailedForAReasonNotKnownHere",
     {{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found.",
       Fatal},
      "eglfs", "", ""},
     "zav: Qt could not start the window system \"eglfs\""},
    {"NothingButTheFatalMessage",
     {{"Something else went wrong.\nSecond line."}, "", "", ""},
     "zav: cannot start a window system: Something else went wrong."},
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class StartFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartFailure, NamesTheCauseInOneLine) {
  const std::string line = StartFailureLine(GetParam().report);
  EXPECT_EQ(line, GetParam().line);
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartFailure, testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
