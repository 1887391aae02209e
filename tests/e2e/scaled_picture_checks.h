#pragma once

#include "tests/support/window_probe.h"

namespace zav::e2e {

// What the program shows at twice the scale, on any window system that
// runs it so: the client area 2008 x 746 device pixels.

// The frame (0..17) whose enlargement a client area at twice the scale is
// nearest to.
int NearestEnlargedFrame(const QImage& shown);

// Waits until the loop runs: the picture is a frame after the first,
// enlarged. False if it does not within ten seconds.
bool WaitForTheLoop(const WindowProbe& probe);

// The picture is one of the frames enlarged smoothly, not in blocks, and
// the 2-pixel edge becomes 4 crisp device pixels.
void ExpectSmoothEnlargement(const WindowProbe& probe);

// A new frame repaints only the part of the picture where the frames
// differ. Enlarged smoothly, the pixels just outside that part blend in
// pixels inside it: they must be repainted as well, or they would keep a
// trace of the frame before. Holds the run with a step key to look.
void ExpectNoTraceOfTheFrameBefore(const WindowProbe& probe);

}  // namespace zav::e2e
