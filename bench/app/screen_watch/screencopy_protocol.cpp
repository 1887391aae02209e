#include "bench/app/screen_watch/screencopy_protocol.h"

#include <wayland-client-protocol.h>

namespace zav::bench {
namespace {

// Argument signatures as libwayland spells them: u unsigned, i int,
// o object, n new object, a leading digit the version that added it.
// Plain arguments need no interface, only a slot in the type list.
// libwayland takes the lists as non-const.
const wl_interface* NoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* CaptureTypes[] = {
    &ScreencopyFrameInterface, nullptr, &wl_output_interface, nullptr, nullptr, nullptr, nullptr};
const wl_interface* CopyTypes[] = {&wl_buffer_interface};

const wl_message ManagerRequests[] = {
    {"capture_output", "nio", CaptureTypes},
    {"capture_output_region", "nioiiii", CaptureTypes},
    {"destroy", "", NoTypes},
};

const wl_message FrameRequests[] = {
    {"copy", "o", CopyTypes},
    {"destroy", "", NoTypes},
    {"copy_with_damage", "2o", CopyTypes},
};

const wl_message FrameEvents[] = {
    {"buffer", "uuuu", NoTypes}, {"flags", "u", NoTypes},      {"ready", "uuu", NoTypes},
    {"failed", "", NoTypes},     {"damage", "2uuuu", NoTypes},
};

}  // namespace

const wl_interface ScreencopyManagerInterface = {
    "zwlr_screencopy_manager_v1", 2, 3, ManagerRequests, 0, nullptr};

const wl_interface ScreencopyFrameInterface = {
    "zwlr_screencopy_frame_v1", 2, 3, FrameRequests, 5, FrameEvents};

}  // namespace zav::bench
