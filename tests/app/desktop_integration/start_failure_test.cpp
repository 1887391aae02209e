#include "app/desktop_integration/start_failure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zav::app {

// Found by GoogleTest beside the type, in its own namespace.
void PrintTo(const StartFailureReason& r, std::ostream* out) {
  *out << "{cause " << static_cast<int>(r.cause) << ", \"" << r.name << "\", \"" << r.detail
       << "\"}";
}

namespace {

// Qt's closing words when no window system starts.
const std::string Fatal =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: wayland-egl, minimal, xcb, wayland.\n";

// What libwayland says, before Qt's message, where XDG_RUNTIME_DIR is not
// set and WAYLAND_DISPLAY is no absolute path.
const std::string NoRuntimeDirectory =
    "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n";

using enum StartFailureCause;

struct FailureCase {
  const char* name;
  StartReport report;
  std::vector<StartFailureReason> reasons;
};

// What Qt 6 reports, message for message, in each of these starts.
const FailureCase FailureCases[] = {
    {"UnknownPlatform",
     {{"Could not find the Qt platform plugin \"bogus\" in \"\"", Fatal}, "bogus", ":0", ""},
     {{NoSuchWindowSystem, "bogus", "bogus"}}},
    {"NoXDisplay",
     {{"could not connect to display :99",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "",
      ":99",
      ""},
     {{NoXDisplay, ":99", ""}}},
    {"DisplayNotSet",
     {{"could not connect to display ",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "",
      "",
      ""},
     {{DisplayNotSet, "", ""}}},
    {"NoCompositor",
     {{"Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       Fatal},
      "wayland",
      "",
      "wayland-1"},
     {{NoCompositor, "wayland-1", "No such file or directory"}}},
    {"NoCompositorAtTheDefaultSocket",
     {{"Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       Fatal},
      "wayland",
      "",
      ""},
     {{NoCompositor, "wayland-0", "No such file or directory"}}},
    {"EachSystemTriedInTurn",
     {{"Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       "could not connect to display :99",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "wayland;xcb",
      ":99",
      ""},
     {{NoCompositor, "wayland-0", "No such file or directory"}, {NoXDisplay, ":99", ""}}},
    {"NoRuntimeDirectory",
     {{NoRuntimeDirectory, "Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       Fatal},
      "wayland",
      "",
      "wayland-1"},
     {{NoCompositor, "wayland-1", "XDG_RUNTIME_DIR is invalid or not set in the environment"}}},
    {"NoRuntimeDirectoryThenNoXDisplay",
     {{NoRuntimeDirectory, "Failed to create wl_display (No such file or directory)",
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
       "could not connect to display :99",
       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", Fatal},
      "wayland;xcb",
      ":99",
      "wayland-1"},
     {{NoCompositor, "wayland-1", "XDG_RUNTIME_DIR is invalid or not set in the environment"},
      {NoXDisplay, ":99", ""}}},
    {"PluginFailedForAReasonNotKnownHere",
     {{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it was found.", Fatal},
      "eglfs",
      "",
      ""},
     {{WindowSystemFailed, "eglfs", ""}}},
    {"NothingButTheFatalMessage",
     {{"Something else went wrong.\nSecond line."}, "", "", ""},
     {{NotKnown, "", "Something else went wrong."}}},
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class StartFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartFailure, NamesEachCauseInTheOrderTried) {
  EXPECT_EQ(StartFailureReasons(GetParam().report), GetParam().reasons);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartFailure, testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
  const char* message;
  bool read;
};

// What the reading above takes, and what it leaves to be shown as it is.
TEST(StartMessages, AreReadWhereTheyTellWhyAStartFailed) {
  const MessageCase cases[] = {
      {"Could not find the Qt platform plugin \"bogus\" in \"\"", true},
      {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", true},
      {"could not connect to display :99", true},
      {"Failed to create wl_display (No such file or directory)", true},
      {"error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n", true},
      {"QStandardPaths: wrong permissions on runtime directory /tmp/x, 0755 instead of 0700",
       false},
      {"Warning: Ignoring XDG_SESSION_TYPE=wayland on Gnome.", false},
  };
  for (const MessageCase& c : cases) {
    EXPECT_EQ(ReadsAsStartFailure(c.message), c.read) << c.message;
  }
}

}  // namespace
}  // namespace zav::app
