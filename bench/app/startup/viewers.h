#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frames/frame_holders.h"

namespace zav::bench {

// A program the comparison starts, and how to tell that it shows its
// picture: the probe row's first pixel within its client window, and
// whether a row read there is the right one.
struct Viewer {
  std::string name;
  std::vector<std::string> command;
  QPoint rowInWindow;
  std::function<bool(const std::uint8_t* row)> showsPicture;
};

// The program's own frame files, written out once into a folder of their
// own, and the eighteen as one animated GIF made from them; removed with
// the object.
class PeerPictures {
 public:
  PeerPictures();
  ~PeerPictures();
  PeerPictures(const PeerPictures&) = delete;
  PeerPictures& operator=(const PeerPictures&) = delete;

  std::string FirstFrameFile() const { return folder_ + "/frame-00.jpg"; }
  std::string AnimationFile() const { return folder_ + "/frames.gif"; }

 private:
  std::string folder_;
};

// The first frame's pixels at single and at double density, as the bare
// Qt window (bench/app/bare_window) reads them, written out once into a
// folder of their own; removed with the object.
class BareQtPictures {
 public:
  BareQtPictures(const frames::FrameHolders& single, const frames::FrameHolders& doubled);
  ~BareQtPictures();
  BareQtPictures(const BareQtPictures&) = delete;
  BareQtPictures& operator=(const BareQtPictures&) = delete;

  // The bare Qt window showing them.
  std::vector<std::string> Command() const;

 private:
  std::string folder_;
  std::string singlePixels_;
  std::string doubledPixels_;
};

// The program, with any of its eighteen frames in the probe row.
Viewer ProgramViewer(const frames::FrameHolders& holders);
// feh with the first frame, unscaled in a borderless window of its size.
Viewer FehViewer(const PeerPictures& pictures, const frames::FrameHolders& holders);
// gifview animating the GIF, with any of its frames in the probe row.
Viewer GifviewViewer(const PeerPictures& pictures);
// The least a Qt Widgets program does to show the first frame where the
// program shows it (bench/app/bare_window): Qt's own share of any start.
Viewer BareQtViewer(const BareQtPictures& pictures, const frames::FrameHolders& holders);

}  // namespace zav::bench
