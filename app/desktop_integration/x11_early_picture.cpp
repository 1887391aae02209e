#include "app/desktop_integration/x11_early_picture.h"

#include <QGuiApplication>

#include <xcb/randr.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop_integration/early_picture_conditions.h"
#include "app/desktop_integration/x11_frame_extents.h"
#include "app/desktop_integration/xcb_reply.h"

namespace zav::app {
namespace {

// The X server takes requests of up to 256 kB without the big-requests
// extension: a picture goes in bands of rows that each fit.
constexpr std::size_t RequestBytes = std::size_t{256} * 1024 - 64;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Pixels as the picture holds them (0xffRRGGBB, 32 bits, least significant
// byte first) on a screen of 24-bit true colour.
bool TakesPicturePixels(const xcb_setup_t& setup, const xcb_screen_t& screen) {
  if (screen.root_depth != 24 || setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
    return false;
  }
  bool fourBytes = false;
  for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem > 0;
       xcb_format_next(&formats)) {
    fourBytes = fourBytes || (formats.data->depth == 24 && formats.data->bits_per_pixel == 32);
  }
  for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0;
       xcb_depth_next(&depths)) {
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
         xcb_visualtype_next(&visuals)) {
      const xcb_visualtype_t& visual = *visuals.data;
      if (visual.visual_id == screen.root_visual) {
        return fourBytes && visual._class == XCB_VISUAL_CLASS_TRUE_COLOR &&
               visual.red_mask == 0xff0000U && visual.green_mask == 0xff00U &&
               visual.blue_mask == 0xffU;
      }
    }
  }
  return false;
}

std::string RootText(xcb_connection_t* connection, const xcb_screen_t& screen,
                     xcb_atom_t property) {
  constexpr uint32_t MaximumWords = 65536;
  const auto reply = Owned(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, screen.root, property, XCB_ATOM_STRING, 0, MaximumWords),
      nullptr));
  if (!reply || reply->format != 8) {
    return {};
  }
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// The monitor Qt takes as its primary screen: the one marked so, else the
// first. Nothing where the server has no monitors to tell (RandR 1.5).
std::optional<QRect> PrimaryMonitor(xcb_connection_t* connection, const xcb_screen_t& screen) {
  const auto reply = Owned(xcb_randr_get_monitors_reply(
      connection, xcb_randr_get_monitors(connection, screen.root, 1), nullptr));
  if (!reply) {
    return std::nullopt;
  }
  std::optional<QRect> primary;
  for (auto monitors = xcb_randr_get_monitors_monitors_iterator(reply.get()); monitors.rem > 0;
       xcb_randr_monitor_info_next(&monitors)) {
    const xcb_randr_monitor_info_t& monitor = *monitors.data;
    const QRect geometry(monitor.x, monitor.y, monitor.width, monitor.height);
    if (!primary || monitor.primary != 0) {
      primary = geometry;
    }
    if (monitor.primary != 0) {
      break;
    }
  }
  return primary;
}

// The part of the monitor that the desktop's panels leave free, as the
// window manager's work area tells; all of it without one.
QRect AvailablePart(xcb_connection_t* connection, const xcb_screen_t& screen, QRect monitor) {
  const std::vector<uint32_t> area = Property32(
      connection, screen.root, Atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 4);
  if (area.size() < 4) {
    return monitor;
  }
  return monitor & QRect(static_cast<int>(area[0]), static_cast<int>(area[1]),
                         static_cast<int>(area[2]), static_cast<int>(area[3]));
}

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): as small and as large as `size`.
void SetFixedSize(xcb_connection_t* connection, xcb_window_t window, QSize size) {
  constexpr uint32_t MinimumSize = 16;
  constexpr uint32_t MaximumSize = 32;
  constexpr std::size_t Fields = 18;
  uint32_t hints[Fields] = {};
  hints[0] = MinimumSize | MaximumSize;
  hints[5] = hints[7] = static_cast<uint32_t>(size.width());
  hints[6] = hints[8] = static_cast<uint32_t>(size.height());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, Fields, hints);
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::unique_ptr<X11EarlyPicture> X11EarlyPicture::Ready(QSize size) {
  if (!EnvironmentAllowsEarlyPicture(EnvironmentValue)) {
    return nullptr;
  }
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  const xcb_setup_t* setup =
      xcb_connection_has_error(connection) == 0 ? xcb_get_setup(connection) : nullptr;
  xcb_screen_iterator_t screens{};
  if (setup != nullptr) {
    screens = xcb_setup_roots_iterator(setup);
    for (int k = 0; k < screenNumber && screens.rem > 0; ++k) {
      xcb_screen_next(&screens);
    }
  }
  if (setup == nullptr || screens.rem == 0 || !TakesPicturePixels(*setup, *screens.data) ||
      !ScaleOneAt(XftDpi(RootText(connection, *screens.data, XCB_ATOM_RESOURCE_MANAGER)))) {
    xcb_disconnect(connection);
    return nullptr;
  }
  const std::optional<QRect> monitor = PrimaryMonitor(connection, *screens.data);
  if (!monitor) {
    xcb_disconnect(connection);
    return nullptr;
  }
  std::unique_ptr<X11EarlyPicture> picture(new X11EarlyPicture(connection, *screens.data, size));
  picture->screen_.geometry = *monitor;
  picture->screen_.available = AvailablePart(connection, *screens.data, *monitor);
  return picture;
}

// Made as an ordinary top-level window of a fixed size first, as the
// program's is, so that the window manager tells the frame it puts around
// that (with no handle to resize it by); once shown it is managed by none.
X11EarlyPicture::X11EarlyPicture(xcb_connection_t* connection, const xcb_screen_t& screen,
                                 QSize size)
    : connection_(connection), xScreen_(screen), size_(size), window_(xcb_generate_id(connection)) {
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, xScreen_.root, 0, 0,
                    static_cast<uint16_t>(size_.width()), static_cast<uint16_t>(size_.height()),
                    0, XCB_WINDOW_CLASS_INPUT_OUTPUT, xScreen_.root_visual, 0, nullptr);
  SetFixedSize(connection_, window_, size_);
  screen_.frame = RequestFrameExtents(connection_, window_);
}

// The window goes with the connection.
X11EarlyPicture::~X11EarlyPicture() { xcb_disconnect(connection_); }

void TakeAwayAfterQt(std::unique_ptr<X11EarlyPicture>& picture) {
  if (!picture) {
    return;
  }
  if (auto* x11 = qGuiApp != nullptr
                      ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                      : nullptr) {
    xcb_connection_t* qt = x11->connection();
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
  }
  picture.reset();
}

void X11EarlyPicture::Show(const QImage& picture, QPoint topLeft) {
  if (picture.size() != size_ || picture.depth() != 32) {
    return;
  }
  const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
  xcb_create_pixmap(connection_, xScreen_.root_depth, pixmap, window_,
                    static_cast<uint16_t>(size_.width()), static_cast<uint16_t>(size_.height()));
  const xcb_gcontext_t context = xcb_generate_id(connection_);
  xcb_create_gc(connection_, context, pixmap, 0, nullptr);
  const auto stride = static_cast<std::size_t>(picture.bytesPerLine());
  const int bandRows = static_cast<int>(RequestBytes / stride);
  for (int top = 0; top < size_.height(); top += bandRows) {
    const int rows = std::min(bandRows, size_.height() - top);
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context,
                  static_cast<uint16_t>(size_.width()), static_cast<uint16_t>(rows), 0,
                  static_cast<int16_t>(top), 0, xScreen_.root_depth,
                  static_cast<uint32_t>(static_cast<std::size_t>(rows) * stride),
                  picture.constScanLine(top));
  }
  xcb_free_gc(connection_, context);
  // The background is painted by the X server as it maps the window, with
  // no round trip for an exposure first.
  const uint32_t attributes[] = {pixmap, 1};
  xcb_change_window_attributes(connection_, window_,
                               XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, attributes);
  xcb_free_pixmap(connection_, pixmap);
  const uint32_t place[] = {static_cast<uint32_t>(topLeft.x()), static_cast<uint32_t>(topLeft.y())};
  xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  xcb_map_window(connection_, window_);
  xcb_flush(connection_);
}

}  // namespace zav::app
