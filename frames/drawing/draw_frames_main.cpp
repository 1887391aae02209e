// Build-time tool: draws the eighteen frames at one density and writes frame
// k as a baseline JPEG file to the k-th FRAME path given (frame k is holder
// Image(k + 1)), and all of them on one contact sheet, a PNG file, to
// SHEET. The build names the files; the tool takes exactly as many as the
// engine has frames, so that the two cannot disagree unnoticed. By default
// the frames are drawn for 96 dpi; with --double-density at twice that, for
// screens scaled by more than 1. With --png it also writes each frame
// losslessly beside its JPEG file, as a PNG file of the same name, for
// inspection. --frame-count prints how many FRAME paths it takes.

#include <QImage>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion_state.h"
#include "frames/drawing/contact_sheet.h"
#include "frames/drawing/frame_painter.h"
#include "frames/drawing/jpeg_encode.h"
#include "frames/picture_format.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void SavePng(const QImage& image, const fs::path& path) {
  if (!image.save(QString::fromStdString(path.string()), "PNG")) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

void WriteSet(const fs::path& sheet, const std::vector<fs::path>& files, int density, int quality,
              bool pngs) {
  if (std::ssize(files) != zav::engine::FrameCount) {
    throw std::runtime_error(std::to_string(zav::engine::FrameCount) + " frame files expected, " +
                             std::to_string(files.size()) + " given");
  }
  std::vector<QImage> frames;
  for (int k = 0; k < zav::engine::FrameCount; ++k) {
    const fs::path& file = files[static_cast<std::size_t>(k)];
    frames.push_back(zav::frames::drawing::DrawFrame(k, density));
    fs::create_directories(fs::absolute(file).parent_path());
    WriteFile(file, zav::frames::drawing::EncodeJpeg(frames.back(), quality));
    if (pngs) {
      SavePng(frames.back(), fs::path(file).replace_extension(".png"));
    }
  }
  fs::create_directories(fs::absolute(sheet).parent_path());
  SavePng(zav::frames::drawing::ContactSheet(frames), sheet);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--frame-count") {
    std::printf("%d\n", zav::engine::FrameCount);
    return 0;
  }
  const auto take = [&args](std::string_view option) {
    for (auto at = args.begin(); at != args.end(); ++at) {
      if (*at == option) {
        args.erase(at);
        return true;
      }
    }
    return false;
  };
  const bool pngs = take("--png");
  const bool twice = take("--double-density");
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: zav-draw-frames [--png] [--double-density] SHEET FRAME...\n"
                 "       zav-draw-frames --frame-count\n");
    return 2;
  }
  try {
    const std::vector<fs::path> frames(args.begin() + 1, args.end());
    if (twice) {
      WriteSet(fs::path(args[0]), frames, zav::frames::DoubleDensity,
               zav::frames::drawing::DoubleDensityJpegQuality, pngs);
    } else {
      WriteSet(fs::path(args[0]), frames, zav::frames::SingleDensity,
               zav::frames::drawing::JpegQuality, pngs);
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zav-draw-frames: %s\n", e.what());
    return 1;
  }
}
