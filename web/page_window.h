#pragma once

#include <optional>

#include "controls/window_end.h"
#include "engine/loop_driver.h"
#include "engine/motion_state.h"
#include "engine/motion_watch.h"
#include "frames/frame_display.h"
#include "frames/frame_table.h"
#include "web/page_holders.h"
#include "web/page_picture.h"

namespace zav::web {

// What the window ZAV is on the desktop, in the page: the frame holders,
// the frame table and the motion state. It turns the page's input into
// handler calls and lends the loop and the handlers its window operations:
// the canvas shows the picture, a pump pass yields to the browser, and the
// end leaves the loop suspended for good.
class PageWindow : public engine::LoopDriver,
                   public frames::FrameDisplay<PagePicture>,
                   public controls::WindowEnd {
 public:
  explicit PageWindow(int density) : holders_(density) {}

  // The activation sequence: load the frames, set the start values, loop.
  [[noreturn]] void Form_Activate();

  // The handlers' entry points, as the page's input gives them.
  void CharacterTyped(int code);
  void PointerMoved(int column, int row);
  void Clicked();
  void DoubleClicked();

  // The screen's device pixel ratio may have changed: the set of the density
  // it needs starts decoding unless it is in use or on its way.
  void RatioChanged(double devicePixelRatio);
  // The set of `density` is decoded: it takes over before the next frame.
  void SetDecoded(int density);

  // LoopDriver and FrameDisplay
  void ShowFrame(int index) override;
  void ShowPicture(const PagePicture& picture) override;
  void PumpEvents() override;

  // WindowEnd
  void Cls() override;
  [[noreturn]] void EndProgram() override;

 private:
  void TakeNextSetWhenDecoded();

  PageHolders holders_;
  std::optional<PageHolders> nextHolders_;
  bool nextDecoded_ = false;
  bool loaded_ = false;
  frames::FrameTable<PagePicture> frames_{};
  engine::MotionState state_{};
  engine::MotionWatch watch_;
};

}  // namespace zav::web
