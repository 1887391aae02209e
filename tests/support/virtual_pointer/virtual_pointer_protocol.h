#pragma once

#include <wayland-client-core.h>

#include <cstdint>

namespace zav::e2e {

// wlroots' virtual-pointer protocol at version 1, declared by hand: Debian
// ships no description of it to generate code from. The manager makes
// pointers; a pointer sends what a real one would, each group of events
// closed by a frame.
extern const wl_interface VirtualPointerManagerInterface;
extern const wl_interface VirtualPointerInterface;

// Request numbers: their order in the protocol.
enum VirtualPointerManagerRequest : std::uint32_t {
  CreateVirtualPointer = 0,  // seat (may be null: the default), new pointer
  DestroyManager = 1,
};

enum VirtualPointerRequest : std::uint32_t {
  Motion = 0,
  MotionAbsolute = 1,  // time, x, y, x extent, y extent: x/extent of the layout
  Button = 2,          // time, Linux button code, 1 down or 0 up
  Axis = 3,
  Frame = 4,
  AxisSource = 5,
  AxisStop = 6,
  AxisDiscrete = 7,
  DestroyPointer = 8,
};

}  // namespace zav::e2e
