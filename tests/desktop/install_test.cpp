// Installs the build as a package build does, into a scratch folder with
// DESTDIR and the prefix /usr, and checks what lands where: every file in
// place, nothing else, a tree the desktop's own tools accept, the
// documentation in the form Debian asks for, and the translations merged
// into the desktop entry, the metainfo and the manual pages.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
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

constexpr auto CommandTimeout = std::chrono::seconds(60);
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

// groff's warnings on a page, but those lintian lets pass on a Japanese,
// Korean or Chinese page: groff fills lines of those scripts by their
// characters, with few spaces to adjust.
std::string Warnings(const std::string& groffOutput, const std::string& language) {
  const bool asian =
      language.starts_with("ja") || language.starts_with("ko") || language.starts_with("zh");
  std::istringstream lines(groffOutput);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!asian || (line.find("cannot adjust line") == std::string::npos &&
                   line.find("can't break line") == std::string::npos)) {
      kept += line + "\n";
    }
  }
  return kept;
}

// groff formats each page, in English and translated, without a single
// warning (-ww turns all on), read as UTF-8 (-k) for a terminal.
TEST_F(Installed, ManualPagesFormatWithoutWarnings) {
  std::vector<std::string> languages{""};
  std::ranges::copy(zav::translations::ListedLanguages(), std::back_inserter(languages));
  for (const std::string& language : languages) {
    const std::string path = ManualPagePath(language);
    SCOPED_TRACE(path);
    const CommandResult text =
        RunCommand({"gzip", "-dc", (Prefix() / path).string()}, {}, CommandTimeout);
    ASSERT_EQ(text.status, 0) << text.output;
    const ScratchFolder folder;
    const fs::path page = folder.Path() / "zav.1";
    std::ofstream(page) << text.output;
    const CommandResult groff = RunCommand(
        {"groff", "-k", "-Tutf8", "-ww", "-z", "-man", page.string()}, {}, CommandTimeout);
    EXPECT_EQ(groff.status, 0) << groff.output;
    EXPECT_EQ(Warnings(groff.output, language), "");
  }
}

// The entry's keys that people read, in every language, the name but: it
// is the program's own, the same in every language.
TEST_F(Installed, DesktopEntryIsTranslatedButItsName) {
  const fs::path entry = Prefix() / "share/applications" / ZAV_APP_ID ".desktop";
  for (const std::string& language : zav::translations::ListedLanguages()) {
    SCOPED_TRACE(language);
    for (const std::string key : {"GenericName", "Comment", "Keywords"}) {
      const std::string translated = DesktopEntryValue(entry, key + "[" + language + "]");
      EXPECT_NE(translated, "") << key;
      EXPECT_NE(translated, DesktopEntryValue(entry, key)) << key;
    }
    EXPECT_EQ(DesktopEntryValue(entry, "Name[" + language + "]"), "");
  }
  EXPECT_EQ(DesktopEntryValue(entry, "Name"), "zav");
}

// How many times `text` holds `part`.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The summary, both paragraphs of the description and the screenshot's
// caption in every language; the name once, untranslated.
TEST_F(Installed, MetainfoIsTranslatedButItsName) {
  std::ifstream in(Prefix() / "share/metainfo" / ZAV_APP_ID ".metainfo.xml");
  const std::string metainfo{std::istreambuf_iterator<char>(in), {}};
  for (const std::string& language : zav::translations::ListedLanguages()) {
    SCOPED_TRACE(language);
    const std::string lang = "xml:lang=\"" + language + "\">";
    EXPECT_EQ(Occurrences(metainfo, "<summary " + lang), 1U);
    EXPECT_EQ(Occurrences(metainfo, "<p " + lang), 2U);
    EXPECT_EQ(Occurrences(metainfo, "<caption " + lang), 1U);
  }
  EXPECT_EQ(Occurrences(metainfo, "<name"), 1U);
}

// dpkg reads the changelog without a warning, and its latest entry is the
// version being installed.
TEST_F(Installed, ChangelogsLatestEntryIsThisVersion) {
  const CommandResult version =
      RunCommand({"dpkg-parsechangelog", "-l", (Prefix() / Changelog).string(), "-S", "Version"},
                 {}, CommandTimeout);
  EXPECT_EQ(version.status, 0) << version.output;
  EXPECT_EQ(version.output, std::string(ZAV_VERSION) + "\n");
}

}  // namespace
}  // namespace zav::desktop::testing
