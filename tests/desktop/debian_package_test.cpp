// Builds the Debian package with CPack into a scratch folder and reads it
// back with dpkg-deb: its name, what it depends on, what it holds, its
// translations; and has lintian, Debian's own package checker, judge it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "expected_install.h"
#include "run_command.h"
#include "scratch_folder.h"
#include "tests/support/listed_languages.h"

namespace zav::desktop::testing {
namespace {

namespace fs = std::filesystem;

constexpr auto PackageTimeout = std::chrono::seconds(120);
constexpr auto QueryTimeout = std::chrono::seconds(20);
constexpr auto LintianTimeout = std::chrono::seconds(150);

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \n");
  const auto last = text.find_last_not_of(" \n");
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Query(const std::vector<std::string>& argv) {
  const CommandResult result = RunCommand(argv, {}, QueryTimeout);
  EXPECT_EQ(result.status, 0) << result.output;
  return result.output;
}

class Package : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<ScratchFolder>();
    cpack_ = RunCommand({ZAV_CPACK, "-G", "DEB", "-B", folder_->Path().string(), "--config",
                         ZAV_BUILD_DIR "/CPackConfig.cmake"},
                        {}, PackageTimeout);
  }
  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    ASSERT_EQ(cpack_.status, 0) << cpack_.output;
    ASSERT_EQ(Debs().size(), 1u) << cpack_.output;
  }

  static std::vector<fs::path> Debs() {
    std::vector<fs::path> debs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_->Path())) {
      if (entry.path().extension() == ".deb") {
        debs.push_back(entry.path());
      }
    }
    return debs;
  }

  static std::string Deb() { return Debs().front().string(); }

  static std::unique_ptr<ScratchFolder> folder_;
  static CommandResult cpack_;
};

std::unique_ptr<ScratchFolder> Package::folder_;
CommandResult Package::cpack_;

TEST_F(Package, IsNamedAsDebianNamesPackages) {
  const std::string architecture = Trimmed(Query({"dpkg", "--print-architecture"}));
  EXPECT_EQ(fs::path(Deb()).filename().string(),
            "zav_" + std::string(ZAV_VERSION) + "_" + architecture + ".deb");
}

// The package names in a Depends field, without their version bounds.
std::set<std::string> DependedOn(const std::string& field) {
  std::set<std::string> names;
  std::istringstream entries(field);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const std::string name = Trimmed(entry.substr(0, entry.find('(')));
    names.insert(name);
  }
  return names;
}

TEST_F(Package, DependsOnTheRuntimeLibrariesAndTheX11Plugin) {
  const std::set<std::string> depends =
      DependedOn(Query({"dpkg-deb", "--field", Deb(), "Depends"}));
  for (const char* name : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libturbojpeg0",
                           "libxcb1", "libwayland-client0", "qt6-qpa-plugins"}) {
    EXPECT_TRUE(depends.contains(name)) << name << " missing";
  }
}

TEST_F(Package, RecommendsTheWaylandPluginAndQtsTranslations) {
  EXPECT_EQ(DependedOn(Query({"dpkg-deb", "--field", Deb(), "Recommends"})),
            (std::set<std::string>{"qt6-wayland", "qt6-translations-l10n"}));
}

// Regular files in a `dpkg-deb --contents` listing, without the leading "./".
std::set<std::string> RegularFiles(const std::string& listing) {
  std::set<std::string> files;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("-")) {
      files.insert(line.substr(line.rfind(" ./") + 3));
    }
  }
  return files;
}

TEST_F(Package, HoldsWhatInstallInstallsUnderUsr) {
  std::set<std::string> expected;
  for (const InstalledFile& file : ExpectedInstall(ZAV_APP_ID)) {
    expected.insert("usr/" + file.path);
  }
  EXPECT_EQ(RegularFiles(Query({"dpkg-deb", "--contents", Deb()})), expected);
}

// The entry and the metainfo in the package are the ones with the
// translations merged in (the manual pages are in the listing above).
TEST_F(Package, HoldsTheTranslatedDesktopEntryAndMetainfo) {
  const ScratchFolder unpacked;
  Query({"dpkg-deb", "--extract", Deb(), unpacked.Path().string()});
  const auto read = [&](const std::string& path) {
    std::ifstream in(unpacked.Path() / path);
    return std::string{std::istreambuf_iterator<char>(in), {}};
  };
  const std::string entry = read("usr/share/applications/" ZAV_APP_ID ".desktop");
  const std::string metainfo = read("usr/share/metainfo/" ZAV_APP_ID ".metainfo.xml");
  for (const std::string& language : zav::translations::ListedLanguages()) {
    EXPECT_NE(entry.find("\nComment[" + language + "]="), std::string::npos) << language;
    EXPECT_NE(metainfo.find("<summary xml:lang=\"" + language + "\">"), std::string::npos)
        << language;
  }
}

// The lines of a lintian report that give a tag, at any level.
std::vector<std::string> Tags(const std::string& report) {
  std::vector<std::string> found;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    for (const char* level : {"E: ", "W: ", "I: ", "P: ", "X: "}) {
      if (line.starts_with(level)) {
        found.push_back(line);
      }
    }
  }
  return found;
}

// Not even an info or pedantic tag; a tag that does not hold for this
// package is overridden, with its reason, in the package itself.
TEST_F(Package, PassesLintian) {
  if (std::string(ZAV_BUILD_TYPE) != "Release") {
    GTEST_SKIP() << "lintian judges the package of the optimised build, not a " << ZAV_BUILD_TYPE
                 << " build";
  }
  const CommandResult lintian = RunCommand({"lintian", "--fail-on", "error,warning,info,pedantic",
                                            "--display-info", "--pedantic", Deb()},
                                           {}, LintianTimeout);
  std::cout << "lintian --display-info --pedantic, exit status " << lintian.status << ":\n"
            << lintian.output << "(end of lintian's report)\n";
  EXPECT_EQ(Tags(lintian.output), std::vector<std::string>());
  EXPECT_EQ(lintian.status, 0) << lintian.output;
}

}  // namespace
}  // namespace zav::desktop::testing
