#pragma once

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

#include "bench/app/startup/picture_rows.h"
#include "frames/frame_holders.h"

namespace zav::bench {

// A program the probe starts, and how its first picture is told: where
// its probe row starts in its client window, in logical pixels, and the
// rows it may show there at scale 1 and at twice the scale. A peer is an
// X11 program that no scale reaches: it starts on X11 at scale 1 only.
struct Viewer {
  std::string name;
  std::vector<std::string> command;
  QPoint rowInClient;
  PictureRows single;
  PictureRows doubled;
  bool peer = false;

  const PictureRows& RowsAt(int scale) const { return scale == 1 ? single : doubled; }
};

// The names the report compares the others with.
inline constexpr const char* ProgramName = "zav";
inline constexpr const char* BareQtName = "bare Qt";
inline constexpr const char* FehName = "feh";
inline constexpr const char* OtherName = "other";

// A new folder of the probe's own for the files its viewers read; removed
// with the object.
class ViewerFiles {
 public:
  ViewerFiles();
  ~ViewerFiles();
  ViewerFiles(const ViewerFiles&) = delete;
  ViewerFiles& operator=(const ViewerFiles&) = delete;

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

// A build of the program at `path`, with any of its eighteen frames in the
// probe row: the program under test, or another build (`name` other).
Viewer ProgramViewer(const std::string& name, const std::string& path,
                     const frames::FrameHolders& single, const frames::FrameHolders& doubled);
// The least a Qt Widgets program does to show the first frame where the
// program shows it (bench/app/bare_window): Qt's own share of any start.
Viewer BareQtViewer(const ViewerFiles& files, const frames::FrameHolders& single,
                    const frames::FrameHolders& doubled);
// feh with the first frame's file, unscaled in a borderless window of its
// size; nothing if feh is not installed.
std::optional<Viewer> FehViewer(const ViewerFiles& files, const frames::FrameHolders& single);
// gifview animating the eighteen frames as one GIF, made from the frame
// files once, with any of its frames in the probe row; nothing if gifview
// is not installed.
std::optional<Viewer> GifviewViewer(const ViewerFiles& files);

}  // namespace zav::bench
