#pragma once

namespace zav::layout {

// The caption, which never changes: the engine's figures and the controls.
inline constexpr const char* Caption =
    "Tarvesk-ZAV 500cc Bore80 Stroke100(50+50) MaximumDimension557mm ConnRod65mm "
    "FullBalanced               Use: ./,+* mouse             ESC to Quit";

// The viewer window's layout, in pixels of a 96 dpi screen.
inline constexpr int ClientWidth = 1004;
inline constexpr int ClientHeight = 373;

// Picture1 spans the client's width at its top-left corner and runs far
// below it: only its top ClientHeight rows are ever seen.
inline constexpr int AreaWidth = ClientWidth;
inline constexpr int AreaHeight = 768;
// The sunken edge, on all four sides.
inline constexpr int AreaEdge = 2;

// The inner area, inside the edge, in client pixels.
inline constexpr int InnerLeft = AreaEdge;
inline constexpr int InnerTop = AreaEdge;
inline constexpr int InnerWidth = AreaWidth - 2 * AreaEdge;
inline constexpr int InnerHeight = AreaHeight - 2 * AreaEdge;

// The inner area's own units, in which pointer positions are reported: its
// width and height span these many units.
inline constexpr float InnerWidthUnits = 14.8828125F;
inline constexpr float InnerHeightUnits = 29.84375F;

}  // namespace zav::layout
