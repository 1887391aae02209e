#pragma once

#include <QImage>

#include "frames/frame_holders.h"
#include "tests/support/window_probe.h"

namespace zav::e2e {

// What the program shows at a scale above 1, on any window system that
// runs it so. At twice the scale the client area is 2008 x 746 device
// pixels and the picture is the frame drawn at twice the density, pixel
// for pixel.

// The eighteen frames at twice the density, decoded as the program does.
const frames::FrameHolders& DoubleDensityFrames();

// The frame (0..17) that the picture in a client area at twice the scale
// shows pixel for pixel, but where the probe's pointer image lies; -1 for
// none.
int FrameShownAtTwice(const WindowProbe& probe, const QImage& shown);

// Waits until the loop runs: a frame after the first shows pixel for pixel.
// False if it does not within ten seconds.
bool WaitForTheLoop(const WindowProbe& probe);

// The picture is a frame at twice the density pixel for pixel, and the
// 2-pixel edge becomes 4 crisp device pixels.
void ExpectSharpPicture(const WindowProbe& probe);

// A new frame repaints only the part of the picture where the frames
// differ: nothing of the frame before may be left anywhere. Holds the run
// with a step key to look.
void ExpectNoTraceOfTheFrameBefore(const WindowProbe& probe);

// At one and a half times the scale the picture is the frame at twice the
// density reduced smoothly: nearer to that than to the 96-dpi frame
// enlarged. Holds the run with a step key to look.
void ExpectReducedFromTwiceTheDensity(const WindowProbe& probe);

}  // namespace zav::e2e
