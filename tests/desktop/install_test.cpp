// Installs the build as a package build does, into a scratch folder with
// DESTDIR and the prefix /usr, and checks what lands where: every file in
// place, nothing else, and a tree the desktop's own tools accept.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "expected_install.h"
#include "run_command.h"
#include "scratch_folder.h"

namespace zav::desktop::testing {
namespace {

namespace fs = std::filesystem;

constexpr auto CommandTimeout = std::chrono::seconds(60);

class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    destination_ = std::make_unique<ScratchFolder>();
    install_ = RunCommand({ZAV_CMAKE, "--install", ZAV_BUILD_DIR, "--prefix", "/usr"},
                          {"DESTDIR=" + destination_->Path().string()}, CommandTimeout);
  }
  static void TearDownTestSuite() { destination_.reset(); }

  void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.output; }

  static fs::path Prefix() { return destination_->Path() / "usr"; }

  static std::unique_ptr<ScratchFolder> destination_;
  static CommandResult install_;
};

std::unique_ptr<ScratchFolder> Installed::destination_;
CommandResult Installed::install_;

TEST_F(Installed, PutsEachFileInPlace) {
  for (const InstalledFile& file : ExpectedInstall(ZAV_APP_ID)) {
    SCOPED_TRACE(file.name + ": " + file.path);
    const fs::path path = Prefix() / file.path;
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_GT(fs::file_size(path), 0u);
    if (file.iconSize > 0) {
      const QImage icon(QString::fromStdString(path.string()));
      EXPECT_EQ(icon.size(), QSize(file.iconSize, file.iconSize));
      EXPECT_TRUE(icon.hasAlphaChannel());
    }
  }
}

TEST_F(Installed, ProgramIsExecutable) {
  const fs::perms perms = fs::status(Prefix() / "bin/zav").permissions();
  EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none);
}

TEST_F(Installed, NothingElse) {
  std::set<std::string> expected;
  for (const InstalledFile& file : ExpectedInstall(ZAV_APP_ID)) {
    expected.insert("usr/" + file.path);
  }
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(destination_->Path())) {
    if (!entry.is_directory()) {
      found.insert(fs::relative(entry.path(), destination_->Path()).string());
    }
  }
  EXPECT_EQ(found, expected);
}

std::string DesktopEntryValue(const fs::path& file, const std::string& key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(key + "=")) {
      return line.substr(key.size() + 1);
    }
  }
  return {};
}

TEST_F(Installed, DesktopEntryStartsTheInstalledProgramWithItsIcon) {
  const fs::path entry = Prefix() / "share/applications" / (std::string(ZAV_APP_ID) + ".desktop");
  const std::string exec = DesktopEntryValue(entry, "Exec");
  EXPECT_EQ(exec, "zav");
  EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / exec));
  EXPECT_EQ(DesktopEntryValue(entry, "Icon"), ZAV_APP_ID);
}

// Any remark at all, even a pedantic one, fails: each would show up in a
// software centre or in a distribution's checks.
bool HasRemark(const std::string& report) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    for (const char* level : {"E: ", "W: ", "I: ", "P: "}) {
      if (text.starts_with(level)) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(Installed, TreePassesAppStreamValidation) {
  const CommandResult check = RunCommand(
      {"appstreamcli", "validate-tree", "--no-net", "--pedantic", destination_->Path().string()},
      {}, CommandTimeout);
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_FALSE(HasRemark(check.output)) << check.output;
}

}  // namespace
}  // namespace zav::desktop::testing
