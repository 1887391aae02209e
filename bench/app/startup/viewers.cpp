#include "bench/app/startup/viewers.h"

#include <unistd.h>

#include <QImageReader>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "frames/picture_format.h"
#include "layout/window_layout.h"
#include "tests/support/child_process.h"

namespace zav::bench {
namespace {

// feh decodes through Imlib2, which upsamples the colour planes more
// plainly than the program's decoder: its row is the frame's within about
// one level on average, and the next frame's is ten levels off. Three tells
// the first frame from any other and from the background.
constexpr double FehAlike = 3.0;

bool Installed(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

void Write(const std::string& path, const void* bytes, std::size_t size) {
  std::ofstream(path, std::ios::binary)
      .write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

// The first frame's pixels, rows back to back, as the bare Qt window reads
// them.
std::string WritePixels(const ViewerFiles& files, const frames::FrameHolders& holders) {
  std::string path = files.Path("frame-1-at-" + std::to_string(holders.Density()) + ".rgb32");
  const QImage& first = holders.Image(1);
  Write(path, first.constBits(), static_cast<std::size_t>(first.sizeInBytes()));
  return path;
}

// The program's built-in file of holder Image(index + 1), byte for byte.
std::string WriteFrameFile(const ViewerFiles& files, std::size_t index) {
  const frames::PictureFiles builtin = frames::BuiltinPictureFiles();
  std::string path =
      files.Path((index < 10 ? "frame-0" : "frame-") + std::to_string(index) + ".jpg");
  Write(path, builtin[index].data(), builtin[index].size());
  return path;
}

std::string MakeAnimation(const ViewerFiles& files) {
  // Without dithering ImageMagick makes the palettes eight times as fast;
  // the GIF is no less a GIF of the eighteen frames.
  std::vector<std::string> convert{"convert", "-delay", "4", "-loop", "0", "+dither"};
  for (std::size_t k = 0; k < frames::BuiltinPictureFiles().size(); ++k) {
    convert.push_back(WriteFrameFile(files, k));
  }
  std::string gif = files.Path("frames.gif");
  convert.push_back(gif);
  e2e::ChildProcess making(convert);
  if (making.WaitExit(std::chrono::minutes(2)) != 0) {
    throw std::runtime_error("convert could not make the GIF: " + making.Output());
  }
  return gif;
}

PictureRows AnimationRows(const std::string& gif) {
  QImageReader reader(QString::fromStdString(gif));
  PictureRows rows;
  for (QImage frame; reader.read(&frame);) {
    rows.rows.push_back(ProbeRowOf(frame));
  }
  if (rows.rows.empty()) {
    throw std::runtime_error("cannot read " + gif + ": " + reader.errorString().toStdString());
  }
  return rows;
}

}  // namespace

ViewerFiles::ViewerFiles() {
  char folder[] = "/tmp/zav-startup-probe-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    throw std::runtime_error("no temporary folder");
  }
  folder_ = folder;
}

ViewerFiles::~ViewerFiles() { std::filesystem::remove_all(folder_); }

Viewer ProgramViewer(const std::string& name, const std::string& path,
                     const frames::FrameHolders& single, const frames::FrameHolders& doubled) {
  return {name,
          {path},
          {layout::InnerLeft, layout::InnerTop + ProbeRow},
          FrameRows(single),
          FrameRows(doubled)};
}

Viewer BareQtViewer(const ViewerFiles& files, const frames::FrameHolders& single,
                    const frames::FrameHolders& doubled) {
  return {BareQtName,
          {ZAV_BARE_QT_WINDOW, WritePixels(files, single), WritePixels(files, doubled)},
          {layout::InnerLeft, layout::InnerTop + ProbeRow},
          {{ProbeRowOf(single.Image(1))}},
          {{ProbeRowOf(doubled.Image(1), doubled.Density())}}};
}

std::optional<Viewer> FehViewer(const ViewerFiles& files, const frames::FrameHolders& single) {
  if (!Installed("feh")) {
    return std::nullopt;
  }
  const std::string size =
      std::to_string(frames::PictureWidth) + "x" + std::to_string(frames::PictureHeight);
  return Viewer{
      FehName,
      {"feh", "--no-xinerama", "--borderless", "--geometry", size, WriteFrameFile(files, 0)},
      {0, ProbeRow},
      {{ProbeRowOf(single.Image(1))}, FehAlike},
      {},
      true};
}

std::optional<Viewer> GifviewViewer(const ViewerFiles& files) {
  if (!Installed("gifview")) {
    return std::nullopt;
  }
  const std::string gif = MakeAnimation(files);
  return Viewer{"gifview", {"gifview", "--animate", gif}, {0, ProbeRow}, AnimationRows(gif), {},
                true};
}

}  // namespace zav::bench
