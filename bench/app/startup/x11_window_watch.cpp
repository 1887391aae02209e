#include "bench/app/startup/x11_window_watch.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <thread>

namespace zav::bench {
namespace {

using namespace std::chrono_literals;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

}  // namespace

X11WindowWatch::X11WindowWatch(const std::string& display, QPoint rowInClient,
                               const PictureRows& pictures)
    : connection_(xcb_connect(display.c_str(), nullptr)),
      rowInClient_(rowInClient),
      pictures_(pictures) {
  if (xcb_connection_has_error(connection_) != 0) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot reach the X server " + display);
  }
  // The private servers have one screen.
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the server reports every map from here on.
  Owned(xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                           connection_, root_, XCB_CW_EVENT_MASK, &events)));
}

X11WindowWatch::~X11WindowWatch() {
  const Clock::time_point deadline = Clock::now() + 10s;
  while (topLevel_ != XCB_WINDOW_NONE && Exists(topLevel_) && Clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  xcb_disconnect(connection_);
}

std::optional<double> X11WindowWatch::MsToFirstPicture(Clock::time_point start) {
  while (Clock::now() - start < 20s) {
    if (topLevel_ == XCB_WINDOW_NONE) {
      FindWindow();
    }
    if (client_ != XCB_WINDOW_NONE && RowShows()) {
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

void X11WindowWatch::FindWindow() {
  while (const auto event = Owned(xcb_poll_for_event(connection_))) {
    if ((event->response_type & 0x7fU) != XCB_MAP_NOTIFY) {
      continue;
    }
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    // A window that overrides redirection (a menu, a tooltip) passes by
    // the window manager: it is not a program's own window.
    if (map->event == root_ && map->override_redirect == 0) {
      topLevel_ = map->window;
      client_ = ClientOf(topLevel_);
      return;
    }
  }
}

xcb_window_t X11WindowWatch::ClientOf(xcb_window_t topLevel) const {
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
      toVisit.insert(toVisit.end(), children,
                     children + xcb_query_tree_children_length(tree.get()));
    }
  }
  return topLevel;
}

bool X11WindowWatch::HasClass(xcb_window_t window) const {
  const auto reply = Owned(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 0), nullptr));
  return reply && reply->type != XCB_NONE;
}

bool X11WindowWatch::Exists(xcb_window_t window) const {
  return static_cast<bool>(Owned(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr)));
}

bool X11WindowWatch::RowShows() const {
  const auto origin = Owned(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, client_, root_, 0, 0), nullptr));
  if (!origin) {
    return false;
  }
  const int width = pictures_.Width();
  const auto image = Owned(
      xcb_get_image_reply(connection_,
                          xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                                        static_cast<std::int16_t>(origin->dst_x + rowInClient_.x()),
                                        static_cast<std::int16_t>(origin->dst_y + rowInClient_.y()),
                                        static_cast<std::uint16_t>(width), 1, ~0U),
                          nullptr));
  // The server refuses an area partly off the screen.
  return image && xcb_get_image_data_length(image.get()) >= width * 4 &&
         pictures_.Matches(xcb_get_image_data(image.get()));
}

}  // namespace zav::bench
