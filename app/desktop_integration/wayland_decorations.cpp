#include "app/desktop_integration/wayland_decorations.h"

#include <QByteArray>
#include <QtGlobal>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace zav::app {
namespace {

// Qt reads it once, when the first window shows.
constexpr const char* DisableVariable = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
constexpr const char* PlatformVariable = "QT_QPA_PLATFORM";

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
              const char* interface, std::uint32_t /*version*/) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    *static_cast<bool*>(data) = true;
  }
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

// A connection of our own for one round trip, to the compositor Qt will
// reach: Qt's own is not open to programs. None where none answers.
std::optional<bool> CompositorDrawsDecorations() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return std::nullopt;
  }
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &RegistryListener, &offered);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered ? std::optional<bool>(offered) : std::nullopt;
}

// Where QT_QPA_PLATFORM is unset, Qt tries Wayland first, whatever
// XDG_SESSION_TYPE says, and X11 where no compositor answers.
bool QtTriesWayland() {
  const QByteArray chosen = qgetenv(PlatformVariable);
  return chosen.isEmpty() || chosen.startsWith("wayland");
}

}  // namespace

void ChooseCaptionBar() {
  if (!QtTriesWayland()) {
    return;
  }
  const std::optional<bool> compositorDraws = CompositorDrawsDecorations();
  if (!compositorDraws) {
    return;  // Qt finds no compositor either and says so
  }
  if (*compositorDraws) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 3)
    if (!qEnvironmentVariableIsSet(DisableVariable)) {
      qputenv(DisableVariable, "1");
    }
#endif
  } else if (qEnvironmentVariableIsEmpty(PlatformVariable) &&
             !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv(PlatformVariable, "xcb");
  }
}

}  // namespace zav::app
