// Installs the build as a package build does, into a scratch folder with
// DESTDIR and the prefix /usr, and checks what lands where: every file in
// place, nothing else, a tree the desktop's own tools accept, and the
// documentation in the form Debian asks for.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstddef>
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
constexpr const char* ManualPage = "share/man/man1/zav.1.gz";
constexpr const char* Changelog = "share/doc/zav/changelog.gz";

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
  const fs::path entry = Prefix() / "share/applications" / ZAV_APP_ID ".desktop";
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

// The first bytes of a file, as many as it has up to `count`.
std::string Head(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Gzip's header (RFC 1952): the magic number, the method, the flags, the
// modification time and the extra flags.
constexpr std::size_t GzipHeaderSize = 10;
constexpr unsigned char GzipFileNameFlag = 0x08;
constexpr unsigned char GzipSlowestLevel = 2;  // what gzip -9 writes

// Compressed as Debian asks (gzip -9n): at the highest level, without the
// file's name or time, so that every build gives the same bytes.
TEST_F(Installed, CompressedFilesHoldNoNameOrTime) {
  for (const InstalledFile& file : ExpectedInstall(ZAV_APP_ID)) {
    if (!file.path.ends_with(".gz")) {
      continue;
    }
    SCOPED_TRACE(file.path);
    const std::string header = Head(Prefix() / file.path, GzipHeaderSize);
    ASSERT_EQ(header.size(), GzipHeaderSize);
    EXPECT_EQ(header.substr(0, 3), "\x1f\x8b\x08") << "not gzip";
    EXPECT_EQ(static_cast<unsigned char>(header[3]) & GzipFileNameFlag, 0) << "holds a name";
    EXPECT_EQ(header.substr(4, 4), std::string(4, '\0')) << "holds a time";
    EXPECT_EQ(static_cast<unsigned char>(header[8]), GzipSlowestLevel) << "not gzip -9";
  }
}

// groff formats the page without a single warning (-ww turns all on).
TEST_F(Installed, ManualPageFormatsWithoutWarnings) {
  const CommandResult text =
      RunCommand({"gzip", "-dc", (Prefix() / ManualPage).string()}, {}, CommandTimeout);
  ASSERT_EQ(text.status, 0) << text.output;
  const ScratchFolder folder;
  const fs::path page = folder.Path() / "zav.1";
  std::ofstream(page) << text.output;
  const CommandResult groff =
      RunCommand({"groff", "-ww", "-z", "-man", page.string()}, {}, CommandTimeout);
  EXPECT_EQ(groff.status, 0) << groff.output;
  EXPECT_EQ(groff.output, "");
}

// dpkg reads the changelog without a warning, and its latest entry is the
// version being installed.
TEST_F(Installed, ChangelogsLatestEntryIsThisVersion) {
  const CommandResult version = RunCommand(
      {"dpkg-parsechangelog", "-l", (Prefix() / Changelog).string(), "-S", "Version"}, {},
      CommandTimeout);
  EXPECT_EQ(version.status, 0) << version.output;
  EXPECT_EQ(version.output, std::string(ZAV_VERSION) + "\n");
}

}  // namespace
}  // namespace zav::desktop::testing
