#include "tests/support/virtual_pointer/virtual_pointer_protocol.h"

#include <wayland-client-protocol.h>

namespace zav::e2e {
namespace {

// Argument signatures as libwayland spells them: u unsigned, i int,
// f fixed, o object, n new object, ? may be null. Plain arguments need no
// interface, only a slot in the type list. libwayland takes the lists as
// non-const.
const wl_interface* NoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* CreateTypes[] = {&wl_seat_interface, &VirtualPointerInterface};

const wl_message ManagerRequests[] = {
    {"create_virtual_pointer", "?on", CreateTypes},
    {"destroy", "", NoTypes},
};

const wl_message PointerRequests[] = {
    {"motion", "uff", NoTypes},   {"motion_absolute", "uuuuu", NoTypes},
    {"button", "uuu", NoTypes},   {"axis", "uuf", NoTypes},
    {"frame", "", NoTypes},       {"axis_source", "u", NoTypes},
    {"axis_stop", "uu", NoTypes}, {"axis_discrete", "uufi", NoTypes},
    {"destroy", "", NoTypes},
};

}  // namespace

const wl_interface VirtualPointerManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, ManagerRequests, 0, nullptr};

const wl_interface VirtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9,
                                              PointerRequests,           0, nullptr};

}  // namespace zav::e2e
