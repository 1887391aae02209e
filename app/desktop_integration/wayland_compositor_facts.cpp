#include "app/desktop_integration/wayland_compositor_facts.h"

#include <wayland-client.h>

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

// One round trip: the globals.
bool Ask(wl_display* display, Answers& answers) {
  answers.registry = wl_display_get_registry(display);
  wl_registry_add_listener(answers.registry, &RegistryListener, &answers);
  return wl_display_roundtrip(display) >= 0;
}

}  // namespace

std::optional<CompositorFacts> AskWaylandCompositor() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return std::nullopt;
  }
  Answers answers;
  const bool answered = Ask(display, answers);
  wl_registry_destroy(answers.registry);
  wl_display_disconnect(display);
  if (!answered) {
    return std::nullopt;
  }
  return CompositorFacts{answers.decorationManager};
}

}  // namespace zav::app
