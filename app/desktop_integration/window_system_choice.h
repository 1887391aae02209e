#pragma once

#include <optional>
#include <string_view>

namespace zav::app {

// What the compositor says of itself before Qt starts.
struct CompositorFacts {
  bool drawsCaptionBars = false;  // it offers xdg-decoration
};

// The window system the program asks Qt for.
enum class WindowSystem {
  QtDecides,  // the user's QT_QPA_PLATFORM, or Qt's own choice
  Wayland,    // a native Wayland client, through XWayland where Qt cannot be one
  X11,        // an X11 client, through XWayland: where the compositor never answered
};

// Who draws the window's caption bar.
enum class CaptionBar {
  WindowSystem,  // an X11 window manager, or whatever Qt finds
  Compositor,    // a Wayland compositor that offers to draw it: Qt is to draw none
  Client,        // a Wayland compositor that draws none: the client is to draw it
};

struct WindowSystemChoice {
  WindowSystem system = WindowSystem::QtDecides;
  // Where the window is a Wayland client, who draws its caption bar.
  CaptionBar captionBar = CaptionBar::WindowSystem;
};

// Which window system the program runs on, from what it finds before Qt
// starts: the compositor's answer (none where no Wayland compositor
// answered) and QT_QPA_PLATFORM as the user set it.
//
// In a Wayland session the program is a native client, with the
// compositor's caption bar where it draws one and the client's own where it
// draws none (GNOME's mutter, weston); XWayland serves only where Qt's
// Wayland support is missing. A user's QT_QPA_PLATFORM always wins; where
// it names Wayland, the caption bar is drawn as where the program chose.
WindowSystemChoice ChooseWindowSystem(const std::optional<CompositorFacts>& compositor,
                                      std::string_view qtPlatform);

}  // namespace zav::app
