#pragma once

#include <wayland-client-core.h>

#include <cstdint>

namespace zav::bench {

// wlroots' screencopy protocol at version 2, declared by hand: Debian ships
// no description of it to generate code from. The manager makes one frame
// object per capture; the frame says what buffer it wants, is given one,
// and says when the output showed what it copied.
extern const wl_interface ScreencopyManagerInterface;
extern const wl_interface ScreencopyFrameInterface;

inline constexpr std::uint32_t ScreencopyVersion = 2;

// Request numbers: their order in the protocol.
enum ScreencopyManagerRequest : std::uint32_t {
  CaptureOutput = 0,
  CaptureOutputRegion = 1,  // new frame, overlay cursor, output, x, y, width, height
  DestroyManager = 2,
};

enum ScreencopyFrameRequest : std::uint32_t {
  Copy = 0,
  DestroyFrame = 1,
  CopyWithDamage = 2,  // waits until the region has changed since the last copy
};

// The frame's events, in the order of their numbers.
struct ScreencopyFrameListener {
  void (*buffer)(void* data, wl_proxy* frame, std::uint32_t format, std::uint32_t width,
                 std::uint32_t height, std::uint32_t stride);
  void (*flags)(void* data, wl_proxy* frame, std::uint32_t flags);
  // When the output showed the copied content, on the monotonic clock.
  void (*ready)(void* data, wl_proxy* frame, std::uint32_t secondsHigh, std::uint32_t secondsLow,
                std::uint32_t nanoseconds);
  void (*failed)(void* data, wl_proxy* frame);
  void (*damage)(void* data, wl_proxy* frame, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                 std::uint32_t height);
};

}  // namespace zav::bench
