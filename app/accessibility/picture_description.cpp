#include "app/accessibility/picture_description.h"

#include "engine/crank_angle.h"
#include "engine/motion_mode.h"

namespace zav::app {
namespace {

const char* MotionWords(engine::MotionMode mode) {
  switch (mode) {
    case engine::MotionMode::RunningForward:
      return "running forward";
    case engine::MotionMode::RunningBackward:
      return "running backward";
    case engine::MotionMode::Holding:
      return "holding";
    case engine::MotionMode::HandMode:
      return "in hand mode";
  }
  return "";
}

}  // namespace

std::string PictureDescription(const engine::MotionState& state) {
  return "Crank at " + std::to_string(engine::CrankAngleDegrees(state.FramePos)) +
         " degrees, " + MotionWords(engine::MotionModeOf(state)) + ".";
}

}  // namespace zav::app
