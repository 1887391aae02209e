// Build-time tool: draws the eighteen frames and writes them as
// frame-00.jpg .. frame-17.jpg (frame k is holder Image(k + 1)) and a contact
// sheet, sheet.png, into the given folder. With --png it also writes each
// frame losslessly as frame-XX.png for inspection.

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

namespace {

namespace fs = std::filesystem;

std::string FrameName(int k, std::string_view extension) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%02d.%s", k, extension.data());
  return name;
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

int Run(const fs::path& folder, bool pngs) {
  fs::create_directories(folder);
  std::vector<QImage> frames;
  for (int k = 0; k < zav::engine::FrameCount; ++k) {
    frames.push_back(zav::frames::drawing::DrawFrame(k));
    WriteFile(folder / FrameName(k, "jpg"), zav::frames::drawing::EncodeJpeg(frames.back()));
    if (pngs) {
      SavePng(frames.back(), folder / FrameName(k, "png"));
    }
  }
  SavePng(zav::frames::drawing::ContactSheet(frames), folder / "sheet.png");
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
