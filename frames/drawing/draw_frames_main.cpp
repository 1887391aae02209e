// Build-time tool: draws the eighteen frames and writes them as
// frame-00.jpg .. frame-17.jpg (frame k is holder Image(k + 1)) and a contact
// sheet, sheet.png, into the given folder; and the same at twice the
// density, for screens scaled by more than 1, as frame-00@2x.jpg ..
// frame-17@2x.jpg and sheet@2x.png. With --png it also writes each frame
// losslessly as frame-XX.png and frame-XX@2x.png for inspection.

#include <QImage>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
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

// What a file of the given density is called: "@2x" marks the double one.
std::string DensitySuffix(int density) {
  if (density == zav::frames::SingleDensity) {
    return {};
  }
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "@%dx", density);
  return suffix;
}

std::string FrameName(int k, int density, std::string_view extension) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", k);
  return "frame-" + std::string(number) + DensitySuffix(density) + "." + std::string(extension);
}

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

void WriteSet(const fs::path& folder, int density, int quality, bool pngs) {
  std::vector<QImage> frames;
  for (int k = 0; k < zav::engine::FrameCount; ++k) {
    frames.push_back(zav::frames::drawing::DrawFrame(k, density));
    WriteFile(folder / FrameName(k, density, "jpg"),
              zav::frames::drawing::EncodeJpeg(frames.back(), quality));
    if (pngs) {
      SavePng(frames.back(), folder / FrameName(k, density, "png"));
    }
  }
  SavePng(zav::frames::drawing::ContactSheet(frames),
          folder / ("sheet" + DensitySuffix(density) + ".png"));
}

int Run(const fs::path& folder, bool pngs) {
  fs::create_directories(folder);
  WriteSet(folder, zav::frames::SingleDensity, zav::frames::drawing::JpegQuality, pngs);
  WriteSet(folder, zav::frames::DoubleDensity, zav::frames::drawing::DoubleDensityJpegQuality,
           pngs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--png")) {
    std::fprintf(stderr, "usage: zav-draw-frames FOLDER [--png]\n");
    return 2;
  }
  try {
    return Run(fs::path(args[0]), args.size() == 2);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zav-draw-frames: %s\n", e.what());
    return 1;
  }
}
