#include "frames/builtin_pictures.h"

#include <cstdint>

#include "engine/motion_state.h"

// Laid out by the generated assembly file: the eighteen files back to back,
// and the offset of each file's start plus the offset of the end.
extern "C" const unsigned char zav_builtin_frames[];
extern "C" const std::uint64_t zav_builtin_frames_offsets[];

namespace zav::frames {

std::span<const unsigned char> BuiltinPictureFile(int number) {
  const int k = number - 1;
  if (k < 0 || k >= engine::FrameCount) {
    return {};
  }
  const std::uint64_t begin = zav_builtin_frames_offsets[k];
  const std::uint64_t end = zav_builtin_frames_offsets[k + 1];
  return {zav_builtin_frames + begin, static_cast<std::size_t>(end - begin)};
}

}  // namespace zav::frames
