#include "app/desktop_integration/x11_resources.h"

#include <xcb/xcb.h>

#include <string_view>

#include "app/desktop_integration/window_system_choice.h"
#include "app/desktop_integration/xcb_reply.h"

namespace zav::app {
namespace {

// Far more than any resources a desktop sets, in 32-bit units.
constexpr std::uint32_t ResourcesLimit = 1U << 16U;

std::optional<int> XftDpiOf(xcb_connection_t* connection, xcb_window_t root) {
  const auto reply =
      Owned(xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER,
                                                    XCB_ATOM_STRING, 0, ResourcesLimit),
                                   nullptr));
  if (!reply || reply->format != 8) {
    return std::nullopt;
  }
  return XftDpi({static_cast<const char*>(xcb_get_property_value(reply.get())),
                 static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))});
}

}  // namespace

std::optional<int> AskXftDpi() {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  std::optional<int> dpi;
  if (xcb_connection_has_error(connection) == 0) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int k = 0; k < screenNumber && screens.rem > 0; ++k) {
      xcb_screen_next(&screens);
    }
    if (screens.rem > 0) {
      dpi = XftDpiOf(connection, screens.data->root);
    }
  }
  xcb_disconnect(connection);
  return dpi;
}

}  // namespace zav::app
