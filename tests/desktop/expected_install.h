#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zav::desktop::testing {

// One file that `cmake --install` and the Debian package put in place.
struct InstalledFile {
  std::string name;
  std::string path;  // under the install prefix
  int iconSize;      // side in pixels, 0 for what is not an icon
};

// Where the manual page in `language` is installed; the English one where
// `language` is empty.
std::string ManualPagePath(const std::string& language);

// Everything installed, and nothing more: the program, its desktop entry,
// its metainfo, its manual page and the page in each translated language,
// its copyright file, changelog and lintian overrides, and its icon at each
// size of the icon theme.
std::vector<InstalledFile> ExpectedInstall(std::string_view appId);

}  // namespace zav::desktop::testing
