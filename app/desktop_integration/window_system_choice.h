#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zav::app {

// An output as the Wayland compositor describes it: its current mode in
// device pixels, its whole-number scale (wl_output), the size it takes in
// the compositor's layout (xdg-output, where offered) and whether it is
// turned a quarter, which swaps the mode's sides in the layout.
struct OutputFacts {
  int modeWidth = 0;
  int modeHeight = 0;
  int scale = 1;
  std::optional<int> logicalWidth;
  std::optional<int> logicalHeight;
  bool quarterTurned = false;
};

// What the compositor says of itself before Qt starts.
struct CompositorFacts {
  bool drawsCaptionBars = false;  // it offers xdg-decoration
  std::vector<OutputFacts> outputs;
};

// The window system the program asks Qt for.
enum class WindowSystem {
  QtDecides,  // the user's QT_QPA_PLATFORM, or Qt's own choice
  X11,        // through XWayland in a Wayland session
  Wayland,    // a native Wayland client
};

struct WindowSystemChoice {
  WindowSystem system = WindowSystem::QtDecides;
  // The window will be a Wayland client of a compositor that draws its
  // caption bar, so Qt need draw none.
  bool compositorDrawsCaptionBar = false;
};

// The dots per inch that the X resources (the root window's
// RESOURCE_MANAGER text) set for Xft, which Qt takes as an X screen's;
// none where they set none or one that is not a whole positive number.
std::optional<int> XftDpi(std::string_view resources);

// Whether XWayland would show a window of this session enlarged, and so
// soft: where an output is scaled by a factor that is not a whole number
// (its mode over its size in the layout is not a whole number), or where an
// output's scale is above the one Xft.dpi gives X11 clients (96 dots per
// inch, or none, being 1). `xftDpi` is asked only when that decides.
bool XWaylandWouldEnlarge(const std::vector<OutputFacts>& outputs,
                          const std::function<std::optional<int>()>& xftDpi);

// Which window system the program runs on, from what it finds before Qt
// starts: the compositor's answer (none where no Wayland compositor
// answered), QT_QPA_PLATFORM as the user set it, whether XWayland is there
// (DISPLAY is set) and, asked only when that decides, Xft.dpi.
//
// A user's QT_QPA_PLATFORM always wins. Where the compositor draws caption
// bars, the program is a native client. Where it draws none (GNOME's
// mutter, weston), Qt would draw its own, which cuts the long caption at
// both ends and offers to maximise a window of one size; there the program
// runs through XWayland, where the compositor draws the caption bar, unless
// XWayland would enlarge the window: then it is a native client, sharp.
WindowSystemChoice ChooseWindowSystem(const std::optional<CompositorFacts>& compositor,
                                      std::string_view qtPlatform, bool xwayland,
                                      const std::function<std::optional<int>()>& xftDpi);

}  // namespace zav::app
