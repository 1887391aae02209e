#include "expected_install.h"

#include "tests/support/listed_languages.h"

namespace zav::desktop::testing {

std::string ManualPagePath(const std::string& language) {
  return language.empty() ? "share/man/man1/zav.1.gz" : "share/man/" + language + "/man1/zav.1.gz";
}

std::vector<InstalledFile> ExpectedInstall(std::string_view appId) {
  const std::string id(appId);
  std::vector<InstalledFile> files{
      {"program", "bin/zav", 0},
      {"desktop entry", "share/applications/" + id + ".desktop", 0},
      {"metainfo", "share/metainfo/" + id + ".metainfo.xml", 0},
      {"manual page", ManualPagePath(""), 0},
      {"copyright", "share/doc/zav/copyright", 0},
      {"changelog", "share/doc/zav/changelog.gz", 0},
      {"lintian overrides", "share/lintian/overrides/zav", 0},
  };
  for (const std::string& language : zav::translations::ListedLanguages()) {
    files.push_back({"manual page in " + language, ManualPagePath(language), 0});
  }
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size) + "x" + std::to_string(size);
    std::string path = "share/icons/hicolor/";
    path.append(side).append("/apps/").append(id).append(".png");
    files.push_back({"icon " + side, path, size});
  }
  return files;
}

}  // namespace zav::desktop::testing
