#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zav::app {

// An environment variable's value; empty where it is unset.
using EnvironmentLookup = std::function<std::string(const char* name)>;

// Whether the environment says that Qt will run on X11 at a scale of 1, so
// that a picture put on the screen before Qt starts stands where and as the
// window will show it: a display is named, Qt is told to use xcb or, told
// nothing, finds no Wayland session to prefer, and nothing asks Qt to scale
// or to take the screen's density from elsewhere. Where it cannot be sure,
// it says no.
bool EnvironmentAllowsEarlyPicture(const EnvironmentLookup& variable);

// The dots per inch that the X resources (the root window's
// RESOURCE_MANAGER text) set for Xft, which Qt takes as the screen's;
// nothing where they set none or one that is not a whole positive number.
std::optional<int> XftDpi(std::string_view resources);

// What Qt scales by at that many dots per inch, none meaning 96: 1 only there.
inline bool ScaleOneAt(std::optional<int> xftDpi) { return !xftDpi || *xftDpi == 96; }

}  // namespace zav::app
