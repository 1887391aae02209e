#include "app/desktop_integration/connection_loss.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace zav::app {

// Found by GoogleTest beside the type, in its own namespace.
void PrintTo(const ConnectionLoss& l, std::ostream* os) {
  *os << (l.system == ConnectionLoss::System::Wayland ? "Wayland" : "X11") << " at \"" << l.where
      << "\"";
}

namespace {

using System = ConnectionLoss::System;

struct LossCase {
  const char* name;
  const char* message;  // as Qt 6 says it
  const char* display;
  const char* waylandDisplay;
  bool x11Broken;
  std::optional<ConnectionLoss> loss;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

const LossCase LossCases[] = {
    {"CompositorDied", "The Wayland connection broke. Did the Wayland compositor die?", "",
     "wayland-1", false, ConnectionLoss{System::Wayland, "wayland-1"}},
    {"CompositorDiedAtTheDefaultSocket",
     "The Wayland connection broke. Did the Wayland compositor die?", ":0", "", false,
     ConnectionLoss{System::Wayland, "wayland-0"}},
    {"WaylandProtocolError", "The Wayland connection experienced a fatal error: Protocol error", "",
     "/run/w/wayland-2", false, ConnectionLoss{System::Wayland, "/run/w/wayland-2"}},
    {"XServerDied", "The X11 connection broke (error 1). Did the X11 server die?", ":3", "", false,
     ConnectionLoss{System::X11, ":3"}},
    {"XConnectionError", "The X11 connection broke: I/O error (code 1)", ":0", "wayland-0", false,
     ConnectionLoss{System::X11, ":0"}},
    {"OtherWarning", "QPainter::begin: Paint device returned engine == 0", ":0", "", false,
     std::nullopt},
    {"AnyMessageOnceTheXConnectionBroke",
     "Ignoring window icon: Size 24652 exceeds maximum xcb request length 0.", ":2", "", true,
     ConnectionLoss{System::X11, ":2"}},
};

class ConnectionLossTest : public testing::TestWithParam<LossCase> {};

TEST_P(ConnectionLossTest, TellsWhatWasLostAndWhere) {
  const LossCase& c = GetParam();
  EXPECT_EQ(ConnectionLossOf(c.message, c.display, c.waylandDisplay, c.x11Broken), c.loss);
}

INSTANTIATE_TEST_SUITE_P(Messages, ConnectionLossTest, testing::ValuesIn(LossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
