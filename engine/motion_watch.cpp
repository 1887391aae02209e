#include "engine/motion_watch.h"

namespace zav::engine {

bool MotionWatch::IsNews(const MotionState& state) {
  const Seen now{state.FramePos, MotionModeOf(state)};
  const bool news = !last_ || now.mode != last_->mode ||
                    (now.mode == MotionMode::Holding && now.frame != last_->frame);
  last_ = now;
  return news;
}

}  // namespace zav::engine
