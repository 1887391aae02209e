#pragma once

#include <span>

namespace zav::frames {

// The JPEG file of holder Image(number), number 1..18, compiled into the
// program; nothing is read from disk.
std::span<const unsigned char> BuiltinPictureFile(int number);

}  // namespace zav::frames
