#include "app/wayland_decorations.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace zav::app {
namespace {

// Qt reads it once, when the first window shows.
constexpr const char* DisableVariable = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
              const char* interface, std::uint32_t /*version*/) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    *static_cast<bool*>(data) = true;
  }
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

// A connection of our own for one round trip, to the compositor Qt reached:
// Qt's own is not open to programs. False where none answers.
bool CompositorDrawsDecorations() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return false;
  }
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &RegistryListener, &offered);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered && offered;
}

}  // namespace

void SkipUnusedDecorationSupport() {
  // What the user set stays as set.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
      qEnvironmentVariableIsSet(DisableVariable)) {
    return;
  }
  if (CompositorDrawsDecorations()) {
    qputenv(DisableVariable, "1");
  }
}

}  // namespace zav::app
