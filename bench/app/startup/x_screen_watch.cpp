#include "bench/app/startup/x_screen_watch.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace zav::bench {
namespace {

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyOf<Reply> Owned(Reply* reply) {
  return {reply, &std::free};
}

}  // namespace

XScreenWatch::XScreenWatch(const std::string& display) {
  int screenNumber = 0;
  connection_ = xcb_connect(display.c_str(), &screenNumber);
  if (xcb_connection_has_error(connection_) != 0) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot reach the X server " + display);
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int k = 0; k < screenNumber; ++k) {
    xcb_screen_next(&screens);
  }
  root_ = screens.data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
  // An unmapped window of our own: a message sent to it, with no event
  // mask, comes back to this connection and ends the thread's wait.
  stopWindow_ = xcb_generate_id(connection_);
  xcb_create_window(connection_, 0, stopWindow_, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  Owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  thread_ = std::thread([this] { WatchMaps(); });
}

XScreenWatch::~XScreenWatch() {
  xcb_client_message_event_t stop{};
  stop.response_type = XCB_CLIENT_MESSAGE;
  stop.format = 32;
  stop.window = stopWindow_;
  xcb_send_event(connection_, 0, stopWindow_, 0, reinterpret_cast<const char*>(&stop));
  xcb_flush(connection_);
  thread_.join();
  xcb_disconnect(connection_);
}

void XScreenWatch::WatchMaps() {
  for (;;) {
    const auto event = Owned(xcb_wait_for_event(connection_));
    if (!event) {
      return;
    }
    const Clock::time_point now = Clock::now();
    const std::uint8_t type = event->response_type & 0x7fU;
    // Clients send messages to the root window too (a window manager's
    // requests): only ours to our window ends the wait.
    if (type == XCB_CLIENT_MESSAGE &&
        reinterpret_cast<const xcb_client_message_event_t*>(event.get())->window == stopWindow_) {
      return;
    }
    if (type == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->event == root_) {
        const std::lock_guard lock(mapsMutex_);
        maps_.push_back({map->window, now, map->override_redirect != 0});
      }
    }
  }
}

std::optional<XScreenWatch::Map> XScreenWatch::FirstMapSince(Clock::time_point since,
                                                             std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    {
      const std::lock_guard lock(mapsMutex_);
      for (const Map& map : maps_) {
        if (map.time >= since && !map.overrideRedirect) {
          return map;
        }
      }
    }
    if (Clock::now() > deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

std::vector<XScreenWatch::Map> XScreenWatch::OverrideRedirectMapsSince(Clock::time_point since) {
  const std::lock_guard lock(mapsMutex_);
  std::vector<Map> found;
  std::copy_if(maps_.begin(), maps_.end(), std::back_inserter(found),
               [since](const Map& map) { return map.time >= since && map.overrideRedirect; });
  return found;
}

bool XScreenWatch::HasClass(xcb_window_t window) const {
  const auto reply = Owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 0),
      nullptr));
  return reply && reply->type != XCB_NONE;
}

xcb_window_t XScreenWatch::ClientOf(xcb_window_t topLevel) const {
  std::deque<xcb_window_t> toVisit{topLevel};
  while (!toVisit.empty()) {
    const xcb_window_t window = toVisit.front();
    toVisit.pop_front();
    if (HasClass(window)) {
      return window;
    }
    const auto tree =
        Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      toVisit.insert(toVisit.end(), children, children + xcb_query_tree_children_length(tree.get()));
    }
  }
  return topLevel;
}

std::optional<QPoint> XScreenWatch::Origin(xcb_window_t window) const {
  const auto reply = Owned(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  if (!reply) {
    return std::nullopt;
  }
  return QPoint(reply->dst_x, reply->dst_y);
}

bool XScreenWatch::Exists(xcb_window_t window) const {
  return static_cast<bool>(Owned(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr)));
}

std::vector<std::uint8_t> XScreenWatch::Grab(QRect area) const {
  const auto image = Owned(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                    static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                    static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), ~0U),
      nullptr));
  if (!image) {
    return {};
  }
  const std::uint8_t* data = xcb_get_image_data(image.get());
  return {data, data + xcb_get_image_data_length(image.get())};
}

}  // namespace zav::bench
