// Build-time tool: draws the application icon at each given size and writes
// it as FOLDER/NxN/apps/NAME.png, the layout of an icon theme, so that the
// folder installs as it is under share/icons/hicolor/.

#include <QImage>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frames/drawing/app_icon.h"

namespace {

namespace fs = std::filesystem;

// Below this the parts of the engine no longer show apart; above it the icon
// is a picture rather than an icon.
constexpr int SmallestSize = 16;
constexpr int LargestSize = 1024;

int ParseSize(std::string_view text) {
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || size < SmallestSize ||
      size > LargestSize) {
    throw std::invalid_argument("not an icon size: " + std::string(text));
  }
  return size;
}

void WriteIcon(const fs::path& folder, std::string_view name, int size) {
  const std::string side = std::to_string(size);
  const fs::path apps = folder / (side + "x" + side) / "apps";
  fs::create_directories(apps);
  const fs::path path = apps / (std::string(name) + ".png");
  if (!zav::frames::drawing::DrawAppIcon(size).save(QString::fromStdString(path.string()), "PNG")) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: zav-draw-icons FOLDER NAME SIZE...\n");
    return 2;
  }
  try {
    for (std::size_t i = 2; i < args.size(); ++i) {
      WriteIcon(fs::path(args[0]), args[1], ParseSize(args[i]));
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zav-draw-icons: %s\n", e.what());
    return 1;
  }
}
