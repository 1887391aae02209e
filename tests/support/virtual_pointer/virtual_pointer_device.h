#pragma once

#include <wayland-client-core.h>

#include <cstdint>

namespace zav::e2e {

// One virtual pointer on the compositor of WAYLAND_DISPLAY, on its default
// seat, absolute over a layout of the given size in logical pixels.
// Throws std::runtime_error when there is no compositor or it offers no
// virtual pointers.
class VirtualPointerDevice {
 public:
  VirtualPointerDevice(std::uint32_t layoutWidth, std::uint32_t layoutHeight);
  ~VirtualPointerDevice();
  VirtualPointerDevice(const VirtualPointerDevice&) = delete;
  VirtualPointerDevice& operator=(const VirtualPointerDevice&) = delete;

  void MoveTo(std::uint32_t x, std::uint32_t y);
  void LeftButton(bool down);
  // Returns once the compositor has handled every request sent before.
  void Sync();

 private:
  std::uint32_t width_;
  std::uint32_t height_;
  wl_display* display_ = nullptr;
  wl_proxy* manager_ = nullptr;
  wl_proxy* pointer_ = nullptr;
};

}  // namespace zav::e2e
