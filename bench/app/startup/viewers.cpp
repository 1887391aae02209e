#include "bench/app/startup/viewers.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bench/app/startup/frame_rows.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"
#include "tests/support/child_process.h"
#include "tests/support/program_under_test.h"

namespace zav::bench {
namespace {

std::string FrameFileName(int index) {
  return (index < 10 ? "/frame-0" : "/frame-") + std::to_string(index) + ".jpg";
}

FrameRowHashes AnimationRows(const std::string& gif) {
  QImageReader reader(QString::fromStdString(gif));
  FrameRowHashes hashes;
  for (QImage frame; reader.read(&frame);) {
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    hashes.insert(RowHash(pixels.constScanLine(ProbeRow)));
  }
  if (hashes.empty()) {
    throw std::runtime_error("cannot read " + gif + ": " + reader.errorString().toStdString());
  }
  return hashes;
}

// The mean difference of the colour levels of two rows of 32-bit pixels,
// blue first, over the blue, green and red bytes.
double MeanDifference(const std::uint8_t* row, const std::uint8_t* reference) {
  long total = 0;
  for (std::size_t pixel = 0; pixel < frames::PictureStride; pixel += 4) {
    for (std::size_t colour = 0; colour < 3; ++colour) {
      total += std::abs(row[pixel + colour] - reference[pixel + colour]);
    }
  }
  return static_cast<double>(total) / (3.0 * frames::PictureWidth);
}

// A new folder of the probe's own, for the files its viewers read.
std::string TemporaryFolder() {
  char folder[] = "/tmp/zav-peers-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    throw std::runtime_error("no temporary folder");
  }
  return folder;
}

// The first frame's pixels of `holders`, rows back to back, into `path`.
void WritePixels(const frames::FrameHolders& holders, const std::string& path) {
  const QImage& first = holders.Image(1);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(first.constBits()),
             static_cast<std::streamsize>(first.sizeInBytes()));
}

// feh decodes through Imlib2, which upsamples the colour planes more
// plainly than the program's decoder: its row is the frame's within about
// one level on average, and the next frame's is ten levels off. Three tells
// the first frame from any other and from the background.
constexpr double FehAlike = 3.0;

}  // namespace

PeerPictures::PeerPictures() : folder_(TemporaryFolder()) {
  // The files the program carries built in, byte for byte.
  const frames::PictureFiles files = frames::BuiltinPictureFiles();
  std::vector<std::string> convert{"convert", "-delay", "4", "-loop", "0", "+dither"};
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string path = folder_ + FrameFileName(static_cast<int>(k));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(files[k].data()),
               static_cast<std::streamsize>(files[k].size()));
    convert.push_back(path);
  }
  convert.push_back(AnimationFile());
  // Without dithering ImageMagick makes the palettes eight times as fast;
  // the GIF is no less a GIF of the eighteen frames.
  e2e::ChildProcess making(convert);
  if (making.WaitExit(std::chrono::minutes(2)) != 0) {
    throw std::runtime_error("convert could not make the GIF: " + making.Output());
  }
}

PeerPictures::~PeerPictures() { std::filesystem::remove_all(folder_); }

BareQtPictures::BareQtPictures(const frames::FrameHolders& single,
                               const frames::FrameHolders& doubled)
    : folder_(TemporaryFolder()),
      singlePixels_(folder_ + "/frame-1x.rgb32"),
      doubledPixels_(folder_ + "/frame-2x.rgb32") {
  WritePixels(single, singlePixels_);
  WritePixels(doubled, doubledPixels_);
}

BareQtPictures::~BareQtPictures() { std::filesystem::remove_all(folder_); }

std::vector<std::string> BareQtPictures::Command() const {
  return {ZAV_BARE_QT_WINDOW, singlePixels_, doubledPixels_};
}

Viewer ProgramViewer(const frames::FrameHolders& holders) {
  return {"zav",
          {e2e::ProgramUnderTest()},
          {layout::InnerLeft, layout::InnerTop + ProbeRow},
          [frames = FrameRows(holders)](const std::uint8_t* row) {
            return frames.contains(RowHash(row));
          }};
}

Viewer FehViewer(const PeerPictures& pictures, const frames::FrameHolders& holders) {
  const std::uint8_t* first = holders.Image(1).constScanLine(ProbeRow);
  return {"feh",
          {"feh", "--no-xinerama", "--borderless",
           "--geometry", std::to_string(frames::PictureWidth) + "x" +
                             std::to_string(frames::PictureHeight),
           pictures.FirstFrameFile()},
          {0, ProbeRow},
          [first](const std::uint8_t* row) { return MeanDifference(row, first) <= FehAlike; }};
}

Viewer GifviewViewer(const PeerPictures& pictures) {
  return {"gifview",
          {"gifview", "--animate", pictures.AnimationFile()},
          {0, ProbeRow},
          [frames = AnimationRows(pictures.AnimationFile())](const std::uint8_t* row) {
            return frames.contains(RowHash(row));
          }};
}

Viewer BareQtViewer(const BareQtPictures& pictures, const frames::FrameHolders& holders) {
  return {"bare Qt",
          pictures.Command(),
          {layout::InnerLeft, layout::InnerTop + ProbeRow},
          [row = RowHash(holders.Image(1).constScanLine(ProbeRow))](const std::uint8_t* shown) {
            return RowHash(shown) == row;
          }};
}

}  // namespace zav::bench
