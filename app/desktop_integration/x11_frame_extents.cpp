#include "app/desktop_integration/x11_frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "app/desktop_integration/xcb_reply.h"

namespace zav::app {
namespace {

using namespace std::chrono_literals;

constexpr auto AnswerTimeout = 200ms;

struct Atoms {
  xcb_atom_t supportingWmCheck;
  xcb_atom_t supported;
  xcb_atom_t requestFrameExtents;
  xcb_atom_t frameExtents;
};

Atoms InternAtoms(xcb_connection_t* connection) {
  std::vector<xcb_intern_atom_cookie_t> cookies;
  for (const std::string_view name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                      "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"}) {
    cookies.push_back(
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()));
  }
  std::vector<xcb_atom_t> atoms;
  for (const xcb_intern_atom_cookie_t cookie : cookies) {
    const auto reply = Owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    atoms.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
  }
  return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const auto reply =
      Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs, and says it answers frame requests. A manager that
// has gone may leave its properties on the root window; its check window
// goes with it.
bool ManagerTellsFrames(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms) {
  const std::vector<uint32_t> check =
      Property32(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
  if (check.empty() ||
      Property32(connection, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1) != check) {
    return false;
  }
  const std::vector<uint32_t> supported =
      Property32(connection, root, atoms.supported, XCB_ATOM_ATOM, 1024);
  return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) !=
         supported.end();
}

void SendFrameRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                      const Atoms& atoms) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = atoms.requestFrameExtents;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
}

// Ends `loop` when the window manager changes the frame extents of
// `window`. Qt's own thread reads every event of the connection and hands
// each to the main thread's event loop, so the change is seen there.
class FrameExtentsChange : public QAbstractNativeEventFilter {
 public:
  FrameExtentsChange(xcb_window_t window, xcb_atom_t frameExtents, QEventLoop& loop)
      : window_(window), frameExtents_(frameExtents), loop_(loop) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event sent by a client, as a change is not.
    if (eventType == "xcb_generic_event_t" &&
        (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (change->window == window_ && change->atom == frameExtents_) {
        loop_.quit();
      }
    }
    return false;  // Qt follows the frame too
  }

 private:
  xcb_window_t window_;
  xcb_atom_t frameExtents_;
  QEventLoop& loop_;
};

// Waits in an event loop of its own until the property changes, or the
// time allowed runs out, and then reads it once. Input that comes meanwhile
// waits for the program's loop.
QMargins AwaitFrameExtents(xcb_connection_t* connection, xcb_window_t window, const Atoms& atoms) {
  QEventLoop loop;
  FrameExtentsChange change(window, atoms.frameExtents, loop);
  qGuiApp->installNativeEventFilter(&change);
  QTimer::singleShot(AnswerTimeout, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  qGuiApp->removeNativeEventFilter(&change);
  const std::vector<uint32_t> extents =
      Property32(connection, window, atoms.frameExtents, XCB_ATOM_CARDINAL, 4);
  if (extents.size() != 4) {
    return {};
  }
  // Left, right, top, bottom.
  return {static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
          static_cast<int>(extents[3])};
}

}  // namespace

QMargins RequestFrameExtents(const QWindow& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) {
    return {};
  }
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Atoms atoms = InternAtoms(connection);
  const xcb_window_t root = RootOf(connection, id);
  if (root == XCB_WINDOW_NONE || !ManagerTellsFrames(connection, root, atoms)) {
    return {};
  }
  SendFrameRequest(connection, root, id, atoms);
  return AwaitFrameExtents(connection, id, atoms);
}

}  // namespace zav::app
