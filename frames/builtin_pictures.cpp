#include "frames/builtin_pictures.h"

#include <cstdint>

#include "engine/motion_state.h"

// Laid out by the generated assembly files, one for each density: the
// eighteen files back to back, and the offset of each file's start plus the
// offset of the end.
extern "C" const unsigned char zav_builtin_frames[];
extern "C" const std::uint64_t zav_builtin_frames_offsets[];
extern "C" const unsigned char zav_builtin_frames_2x[];
extern "C" const std::uint64_t zav_builtin_frames_2x_offsets[];

namespace zav::frames {

std::span<const unsigned char> BuiltinPictureFile(int number, int density) {
  const int k = number - 1;
  if (k < 0 || k >= engine::FrameCount || (density != SingleDensity && density != DoubleDensity)) {
    return {};
  }
  const bool single = density == SingleDensity;
  const unsigned char* files = single ? zav_builtin_frames : zav_builtin_frames_2x;
  const std::uint64_t* offsets =
      single ? zav_builtin_frames_offsets : zav_builtin_frames_2x_offsets;
  return {files + offsets[k], static_cast<std::size_t>(offsets[k + 1] - offsets[k])};
}

}  // namespace zav::frames
