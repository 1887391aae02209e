#include "app/desktop_integration/connection_loss.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zav::app {
namespace {

struct LossCase {
  const char* name;
  const char* message;  // as Qt 6 says it
  const char* display;
  const char* waylandDisplay;
  bool x11Broken;
  std::optional<std::string> line;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

const LossCase LossCases[] = {
    {"CompositorDied", "The Wayland connection broke. Did the Wayland compositor die?", "",
     "wayland-1", false,
     "zav: lost the connection to the Wayland compositor at \"wayland-1\": it has gone away"},
    {"CompositorDiedAtTheDefaultSocket",
     "The Wayland connection broke. Did the Wayland compositor die?", ":0", "", false,
     "zav: lost the connection to the Wayland compositor at \"wayland-0\": it has gone away"},
    {"WaylandProtocolError",
     "The Wayland connection experienced a fatal error: Protocol error", "", "/run/w/wayland-2",
     false,
     "zav: lost the connection to the Wayland compositor at \"/run/w/wayland-2\": it has gone "
     "away"},
    {"XServerDied", "The X11 connection broke (error 1). Did the X11 server die?", ":3", "", false,
     "zav: lost the connection to the X11 display \":3\": it has gone away"},
    {"XConnectionError", "The X11 connection broke: I/O error (code 1)", ":0", "wayland-0", false,
     "zav: lost the connection to the X11 display \":0\": it has gone away"},
    {"OtherWarning", "QPainter::begin: Paint device returned engine == 0", ":0", "", false,
     std::nullopt},
    {"AnyMessageOnceTheXConnectionBroke",
     "Ignoring window icon: Size 24652 exceeds maximum xcb request length 0.", ":2", "", true,
     "zav: lost the connection to the X11 display \":2\": it has gone away"},
};

class ConnectionLossTest : public testing::TestWithParam<LossCase> {};

TEST_P(ConnectionLossTest, SaysWhatWasLostInOneLineOfItsOwn) {
  const LossCase& c = GetParam();
  EXPECT_EQ(ConnectionLossLine(c.message, c.display, c.waylandDisplay, c.x11Broken), c.line);
}

INSTANTIATE_TEST_SUITE_P(Messages, ConnectionLossTest, testing::ValuesIn(LossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
