#include "tests/support/virtual_pointer/virtual_pointer_device.h"

#include <linux/input-event-codes.h>
#include <wayland-client-protocol.h>

#include <cstring>
#include <ctime>
#include <stdexcept>

#include "tests/support/virtual_pointer/virtual_pointer_protocol.h"

namespace zav::e2e {
namespace {

constexpr std::uint32_t ProtocolVersion = 1;

// Milliseconds of the monotonic clock, as real input devices stamp their
// events: the client tells a double-click by these times.
std::uint32_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Binds the manager, if the compositor offers one, into the wl_proxy*
// that `data` points to.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
  if (std::strcmp(interface, VirtualPointerManagerInterface.name) == 0) {
    *static_cast<wl_proxy**>(data) = static_cast<wl_proxy*>(
        wl_registry_bind(registry, name, &VirtualPointerManagerInterface, ProtocolVersion));
  }
}

const wl_registry_listener RegistryListener = {
    .global = OnGlobal,
    .global_remove = [](void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {},
};

}  // namespace

VirtualPointerDevice::VirtualPointerDevice(std::uint32_t layoutWidth, std::uint32_t layoutHeight)
    : width_(layoutWidth), height_(layoutHeight), display_(wl_display_connect(nullptr)) {
  if (display_ == nullptr) {
    throw std::runtime_error("no Wayland compositor to connect to");
  }
  wl_registry* registry = wl_display_get_registry(display_);
  wl_registry_add_listener(registry, &RegistryListener, &manager_);
  wl_display_roundtrip(display_);
  wl_registry_destroy(registry);
  if (manager_ == nullptr) {
    wl_display_disconnect(display_);
    throw std::runtime_error("the compositor offers no virtual pointers");
  }
  pointer_ = wl_proxy_marshal_flags(manager_, CreateVirtualPointer, &VirtualPointerInterface,
                                    ProtocolVersion, 0, nullptr, nullptr);
  Sync();
}

VirtualPointerDevice::~VirtualPointerDevice() {
  wl_proxy_marshal_flags(pointer_, DestroyPointer, nullptr, ProtocolVersion,
                         WL_MARSHAL_FLAG_DESTROY);
  wl_proxy_marshal_flags(manager_, DestroyManager, nullptr, ProtocolVersion,
                         WL_MARSHAL_FLAG_DESTROY);
  wl_display_roundtrip(display_);
  wl_display_disconnect(display_);
}

void VirtualPointerDevice::MoveTo(std::uint32_t x, std::uint32_t y) {
  wl_proxy_marshal_flags(pointer_, MotionAbsolute, nullptr, ProtocolVersion, 0, Now(), x, y, width_,
                         height_);
  wl_proxy_marshal_flags(pointer_, Frame, nullptr, ProtocolVersion, 0);
}

void VirtualPointerDevice::LeftButton(bool down) {
  wl_proxy_marshal_flags(
      pointer_, Button, nullptr, ProtocolVersion, 0, Now(), std::uint32_t{BTN_LEFT},
      std::uint32_t{down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED});
  wl_proxy_marshal_flags(pointer_, Frame, nullptr, ProtocolVersion, 0);
}

void VirtualPointerDevice::Sync() {
  if (wl_display_roundtrip(display_) < 0) {
    throw std::runtime_error("the compositor closed the connection");
  }
}

}  // namespace zav::e2e
