#include "app/desktop_integration/wayland_compositor_facts.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "xdg-output-unstable-v1-client-protocol.h"

namespace zav::app {
namespace {

// The versions the program knows: wl_output's scale came with 2.
constexpr std::uint32_t OutputVersion = 2;
constexpr std::uint32_t OutputManagerVersion = 3;

struct Output {
  wl_output* output = nullptr;
  zxdg_output_v1* layout = nullptr;
  OutputFacts facts;
};

// What the registry and the outputs tell, gathered as it arrives.
struct Answers {
  wl_registry* registry = nullptr;
  bool decorationManager = false;
  zxdg_output_manager_v1* outputManager = nullptr;
  std::vector<std::unique_ptr<Output>> outputs;
};

void OnGeometry(void* data, wl_output* /*output*/, std::int32_t /*x*/, std::int32_t /*y*/,
                std::int32_t /*width*/, std::int32_t /*height*/, std::int32_t /*subpixel*/,
                const char* /*make*/, const char* /*model*/, std::int32_t transform) {
  // A quarter turn either way, mirrored or not, swaps the mode's sides.
  static_cast<Output*>(data)->facts.quarterTurned = transform % 2 == 1;
}

void OnMode(void* data, wl_output* /*output*/, std::uint32_t flags, std::int32_t width,
            std::int32_t height, std::int32_t /*refresh*/) {
  if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
    OutputFacts& facts = static_cast<Output*>(data)->facts;
    facts.modeWidth = width;
    facts.modeHeight = height;
  }
}

void OnOutputDone(void* /*data*/, wl_output* /*output*/) {}

void OnScale(void* data, wl_output* /*output*/, std::int32_t factor) {
  static_cast<Output*>(data)->facts.scale = factor;
}

void OnOutputName(void* /*data*/, wl_output* /*output*/, const char* /*name*/) {}
void OnOutputDescription(void* /*data*/, wl_output* /*output*/, const char* /*text*/) {}

// Name and description come with version 4 only: never for the version bound.
constexpr wl_output_listener OutputListener{OnGeometry, OnMode,       OnOutputDone,
                                            OnScale,    OnOutputName, OnOutputDescription};

void OnLogicalPosition(void* /*data*/, zxdg_output_v1* /*output*/, std::int32_t /*x*/,
                       std::int32_t /*y*/) {}

void OnLogicalSize(void* data, zxdg_output_v1* /*output*/, std::int32_t width,
                   std::int32_t height) {
  OutputFacts& facts = static_cast<Output*>(data)->facts;
  facts.logicalWidth = width;
  facts.logicalHeight = height;
}

void OnLayoutDone(void* /*data*/, zxdg_output_v1* /*output*/) {}
void OnName(void* /*data*/, zxdg_output_v1* /*output*/, const char* /*name*/) {}
void OnDescription(void* /*data*/, zxdg_output_v1* /*output*/, const char* /*text*/) {}

constexpr zxdg_output_v1_listener LayoutListener{OnLogicalPosition, OnLogicalSize, OnLayoutDone,
                                                 OnName, OnDescription};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
  auto& answers = *static_cast<Answers*>(data);
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    answers.decorationManager = true;
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= OutputVersion) {
    auto output = std::make_unique<Output>();
    output->output = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, OutputVersion));
    wl_output_add_listener(output->output, &OutputListener, output.get());
    answers.outputs.push_back(std::move(output));
  } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
    answers.outputManager = static_cast<zxdg_output_manager_v1*>(
        wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface,
                         std::min(version, OutputManagerVersion)));
  }
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

void Release(Answers& answers) {
  for (const auto& output : answers.outputs) {
    if (output->layout != nullptr) {
      zxdg_output_v1_destroy(output->layout);
    }
    wl_output_destroy(output->output);
  }
  if (answers.outputManager != nullptr) {
    zxdg_output_manager_v1_destroy(answers.outputManager);
  }
  wl_registry_destroy(answers.registry);
}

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

// Two round trips: the globals, then what the outputs tell.
bool Ask(wl_display* display, Answers& answers, Clock::time_point deadline) {
  answers.registry = wl_display_get_registry(display);
  wl_registry_add_listener(answers.registry, &RegistryListener, &answers);
  if (!RoundTrip(display, deadline)) {
    return false;
  }
  if (answers.outputManager != nullptr) {
    for (const auto& output : answers.outputs) {
      output->layout = zxdg_output_manager_v1_get_xdg_output(answers.outputManager, output->output);
      zxdg_output_v1_add_listener(output->layout, &LayoutListener, output.get());
    }
  }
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
  Release(answers);
  wl_display_disconnect(display);
  if (!answered) {
    return {std::nullopt, silent};
  }
  CompositorFacts facts{answers.decorationManager, {}};
  for (const auto& output : answers.outputs) {
    facts.outputs.push_back(output->facts);
  }
  return {facts, false};
}

}  // namespace zav::app
