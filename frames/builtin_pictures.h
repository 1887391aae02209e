#pragma once

#include <span>

#include "frames/picture_format.h"

namespace zav::frames {

// The JPEG file of holder Image(number), number 1..18, at the given density
// (SingleDensity or DoubleDensity), compiled into the program; nothing is
// read from disk. Empty for a number or density there is no file of.
std::span<const unsigned char> BuiltinPictureFile(int number, int density = SingleDensity);

}  // namespace zav::frames
