#pragma once

#include <optional>

namespace zav::app {

// Xft.dpi as the X server at DISPLAY (XWayland, in a Wayland session) gives
// it to its clients in its resources, which Qt takes as an X screen's dots
// per inch. Asked over a connection of the program's own, closed again
// before Qt starts. None where the resources set none, or no server answers.
std::optional<int> AskXftDpi();

}  // namespace zav::app
