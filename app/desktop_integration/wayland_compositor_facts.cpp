#include "app/desktop_integration/wayland_compositor_facts.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zav::app {
namespace {

// What the registry tells, gathered as it arrives.
struct Answers {
  wl_registry* registry = nullptr;
  bool decorationManager = false;
};

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/, const char* interface,
              std::uint32_t /*version*/) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    static_cast<Answers*>(data)->decorationManager = true;
  }
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

using Clock = std::chrono::steady_clock;

void OnSyncDone(void* data, wl_callback* /*callback*/, std::uint32_t /*serial*/) {
  *static_cast<bool*>(data) = true;
}

constexpr wl_callback_listener SyncListener{OnSyncDone};

// Whether the connection has something to read (or has been hung up on,
// which the read then finds) before `deadline`.
bool AwaitReadable(int fd, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd watched{fd, POLLIN, 0};
    const int ready = poll(&watched, 1, static_cast<int>(left.count()));
    if (ready != 0 && !(ready < 0 && errno == EINTR)) {
      return ready > 0;
    }
  }
}

// wl_display_roundtrip, which waits for ever, given up at `deadline`: a
// compositor can take the connection and never answer. The requests are a
// few dozen bytes, which the socket always takes at once.
bool RoundTrip(wl_display* display, Clock::time_point deadline) {
  bool done = false;
  wl_callback* sync = wl_display_sync(display);
  wl_callback_add_listener(sync, &SyncListener, &done);
  bool failed = false;
  while (!done && !failed) {
    if (wl_display_prepare_read(display) != 0) {
      failed = wl_display_dispatch_pending(display) < 0;
      continue;
    }
    wl_display_flush(display);
    if (!AwaitReadable(wl_display_get_fd(display), deadline)) {
      wl_display_cancel_read(display);
      failed = true;
    } else {
      failed = wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0;
    }
  }
  wl_callback_destroy(sync);
  return done;
}

// One round trip: the globals.
bool Ask(wl_display* display, Answers& answers, Clock::time_point deadline) {
  answers.registry = wl_display_get_registry(display);
  wl_registry_add_listener(answers.registry, &RegistryListener, &answers);
  return RoundTrip(display, deadline);
}

}  // namespace

CompositorAnswer AskWaylandCompositor(std::chrono::milliseconds bound) {
  const Clock::time_point deadline = Clock::now() + bound;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return {};
  }
  Answers answers;
  const bool answered = Ask(display, answers, deadline);
  // Not answered, with no error on the connection: the time ran out.
  const bool silent = !answered && wl_display_get_error(display) == 0;
  wl_registry_destroy(answers.registry);
  wl_display_disconnect(display);
  if (!answered) {
    return {std::nullopt, silent};
  }
  return {CompositorFacts{answers.decorationManager}, false};
}

}  // namespace zav::app
