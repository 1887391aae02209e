#include "web/page_window.h"

#include <cstdint>

#include "controls/key_press.h"
#include "controls/pointer.h"
#include "engine/crank_angle.h"
#include "engine/loop_pass.h"
#include "engine/motion_mode.h"
#include "engine/run_time_error.h"
#include "frames/picture_format.h"
#include "layout/pointer_position.h"
#include "web/page_imports.h"

namespace zav::web {
namespace {

// Every handler and the activation run inside one: a run-time error is
// shown in the page's error dialog and ends the program.
template <typename Action>
void ReportingRunTimeErrors(Action&& action) {
  try {
    action();
  } catch (const engine::RunTimeError& error) {
    zav_page_report_error(error.Number(), error.Detail().c_str());
  }
}

}  // namespace

void PageWindow::Form_Activate() {
  ReportingRunTimeErrors([this] {
    frames::LoadFrames(frames_, holders_, *this);
    loaded_ = true;
    engine::SetStartValues(state_);
  });
  engine::RunLoop(state_, *this);
}

void PageWindow::CharacterTyped(int code) {
  ReportingRunTimeErrors(
      [&] { controls::Picture1_KeyPress(state_, *this, static_cast<std::int16_t>(code)); });
}

void PageWindow::PointerMoved(int column, int row) {
  const layout::PointerPosition at = layout::PointerPositionFromClientPixel(column, row);
  ReportingRunTimeErrors([&] { controls::Picture1_MouseMove(state_, 0, 0, at.x, at.y); });
}

void PageWindow::Clicked() { controls::Picture1_Click(state_); }

void PageWindow::DoubleClicked() {
  ReportingRunTimeErrors([this] { controls::Picture1_DblClick(*this); });
}

void PageWindow::RatioChanged(double devicePixelRatio) {
  const int density = frames::DensityFor(devicePixelRatio);
  if (density == holders_.Density()) {
    nextHolders_.reset();
    return;
  }
  if (nextHolders_ && nextHolders_->Density() == density) {
    return;
  }
  nextHolders_.emplace(density);
  nextDecoded_ = false;
  zav_page_decode_set(density);
}

void PageWindow::SetDecoded(int density) {
  nextDecoded_ = nextHolders_ && nextHolders_->Density() == density;
}

// The other set takes over only once the table is complete and all of the
// set is decoded, so that taking it waits for nothing.
void PageWindow::TakeNextSetWhenDecoded() {
  if (!loaded_ || !nextDecoded_) {
    return;
  }
  frames::RefillFrames(frames_, *nextHolders_);
  const int oldDensity = holders_.Density();
  holders_ = *nextHolders_;
  nextHolders_.reset();
  nextDecoded_ = false;
  zav_page_drop_set(oldDensity);
}

void PageWindow::ShowFrame(int index) {
  TakeNextSetWhenDecoded();
  frames::ShowFrame(frames_, index, *this);
  if (watch_.IsNews(state_)) {
    zav_page_tell_state(static_cast<int>(engine::MotionModeOf(state_)),
                        engine::CrankAngleDegrees(state_.FramePos));
  }
}

void PageWindow::ShowPicture(const PagePicture& picture) { zav_page_show_picture(picture.handle); }

void PageWindow::PumpEvents() { zav_page_yield(); }

// The page draws nothing outside its canvas: nothing to clear.
void PageWindow::Cls() {}

void PageWindow::EndProgram() { zav_page_end(); }

}  // namespace zav::web
