// The frame a window manager tells before the window shows, asked on the
// test program's own X server (--session=xvfb) of a window manager played
// here: it answers at once, a little later, or never.

#include "app/desktop_integration/x11_frame_extents.h"

#include <QGuiApplication>
#include <QWindow>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace zav::app {
namespace {

using namespace std::chrono_literals;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// A window manager that says it answers frame requests, on a connection of
// the test's own: after `delay` it sets `frame` (left, right, top, bottom)
// on the window asked about, or never where there is no delay.
class FrameTellingManager {
 public:
  FrameTellingManager(std::optional<std::chrono::milliseconds> delay,
                      std::array<std::uint32_t, 4> frame)
      : connection_(xcb_connect(nullptr, nullptr)), delay_(delay), frame_(frame) {
    if (xcb_connection_has_error(connection_) != 0) {
      throw std::runtime_error("the manager cannot reach the X server");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    request_ = Atom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
    frameExtents_ = Atom(connection_, "_NET_FRAME_EXTENTS");
    const xcb_atom_t check = Atom(connection_, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = Atom(connection_, "_NET_SUPPORTED");
    checkWindow_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, 0, checkWindow_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const xcb_window_t window : {root_, checkWindow_}) {
      xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, check, XCB_ATOM_WINDOW, 32, 1,
                          &checkWindow_);
    }
    const std::array<xcb_atom_t, 2> told{request_, frameExtents_};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, supported, XCB_ATOM_ATOM, 32,
                        told.size(), told.data());
    // Requests come to the root window, to clients that watch its children.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    answering_ = std::thread([this] { Answer(); });
  }

  ~FrameTellingManager() {
    const std::uint64_t one = 1;
    EXPECT_EQ(write(stop_, &one, sizeof(one)), static_cast<ssize_t>(sizeof(one)));
    answering_.join();
    close(stop_);
    // Its check window goes with its connection: the manager is gone.
    xcb_disconnect(connection_);
  }

  FrameTellingManager(const FrameTellingManager&) = delete;
  FrameTellingManager& operator=(const FrameTellingManager&) = delete;

 private:
  void Answer() {
    std::array<pollfd, 2> watched{
        {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {stop_, POLLIN, 0}}};
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE && delay_) {
          const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
          if (message->type == request_) {
            std::this_thread::sleep_for(*delay_);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, message->window, frameExtents_,
                                XCB_ATOM_CARDINAL, 32, frame_.size(), frame_.data());
            xcb_flush(connection_);
          }
        }
        std::free(event);
      }
      if (poll(watched.data(), watched.size(), -1) < 0 || watched[1].revents != 0 ||
          xcb_connection_has_error(connection_) != 0) {
        return;
      }
    }
  }

  xcb_connection_t* connection_;
  std::optional<std::chrono::milliseconds> delay_;
  std::array<std::uint32_t, 4> frame_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t checkWindow_ = XCB_WINDOW_NONE;
  xcb_atom_t request_ = XCB_ATOM_NONE;
  xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
  int stop_ = eventfd(0, EFD_CLOEXEC);
  std::thread answering_;
};

xcb_connection_t* QtsConnection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The requests sent on Qt's connection so far: xcb numbers them.
unsigned RequestsSent() {
  const unsigned sequence = xcb_no_operation(QtsConnection()).sequence;
  xcb_flush(QtsConnection());
  return sequence;
}

// The whole exchange: four atoms, the root, the manager's check on the root
// and on its own window, what it supports, the request and one read of the
// answer, with room for what Qt itself asks meanwhile. Asking again until
// the manager answers takes a request every half millisecond or so.
constexpr unsigned ExchangeRequests = 20;

struct ManagerCase {
  const char* name;
  std::optional<std::chrono::milliseconds> delay;  // none: it never answers
  QMargins frame;                                  // what the window is told
};

void PrintTo(const ManagerCase& c, std::ostream* out) { *out << c.name; }

const ManagerCase ManagerCases[] = {
    {"AnswersAtOnce", 0ms, {4, 30, 5, 6}},
    {"AnswersALittleLater", 20ms, {4, 30, 5, 6}},
    {"NeverAnswers", std::nullopt, {}},
};

class FrameRequest : public testing::TestWithParam<ManagerCase> {};

// What the window waits for comes as an event: however long the manager
// takes, the program asks the server the same few times.
TEST_P(FrameRequest, TellsTheFrameWithoutAskingAgainWhileWaiting) {
  const ManagerCase& c = GetParam();
  const FrameTellingManager manager(c.delay, {4, 5, 30, 6});
  QWindow window;
  window.create();
  const unsigned before = RequestsSent();
  EXPECT_EQ(RequestFrameExtents(window), c.frame);
  EXPECT_LE(RequestsSent() - before - 1, ExchangeRequests);
}

INSTANTIATE_TEST_SUITE_P(Managers, FrameRequest, testing::ValuesIn(ManagerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameRequest, IsEmptyWithoutAManager) {
  QWindow window;
  window.create();
  EXPECT_EQ(RequestFrameExtents(window), QMargins());
}

}  // namespace
}  // namespace zav::app
