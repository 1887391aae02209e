#include "app/accessibility/motion_watch.h"

namespace zav::app {

bool MotionWatch::IsNews(const engine::MotionState& state) {
  const Seen now{state.FramePos, engine::MotionModeOf(state)};
  const bool news = !last_ || now.mode != last_->mode ||
                    (now.mode == engine::MotionMode::Holding && now.frame != last_->frame);
  last_ = now;
  return news;
}

}  // namespace zav::app
