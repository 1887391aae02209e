// The program as the Debian package holds it: installed as CPack installs
// it (`cmake --install --strip`, stripped of its symbols and the compilers'
// version notes) into a scratch folder, and started from there.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "e2e_environment.h"
#include "layout/window_layout.h"
#include "tests/desktop/run_command.h"
#include "tests/desktop/scratch_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

using desktop::testing::CommandResult;
using desktop::testing::RunCommand;
using desktop::testing::ScratchFolder;

constexpr auto InstallTimeout = std::chrono::seconds(60);

class InstalledProgram : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    destination_ = std::make_unique<ScratchFolder>();
    install_ = RunCommand({ZAV_CMAKE, "--install", ZAV_BUILD_DIR, "--prefix", "/usr", "--strip"},
                          {"DESTDIR=" + destination_->Path().string()}, InstallTimeout);
  }
  static void TearDownTestSuite() { destination_.reset(); }

  void SetUp() override {
    ASSERT_EQ(install_.status, 0) << install_.output;
    ASSERT_TRUE(std::filesystem::is_regular_file(Program()));
  }

  static std::string Program() { return (destination_->Path() / "usr/bin/zav").string(); }

  static std::unique_ptr<ScratchFolder> destination_;
  static CommandResult install_;
};

std::unique_ptr<ScratchFolder> InstalledProgram::destination_;
CommandResult InstalledProgram::install_;

TEST_F(InstalledProgram, OpensWithItsCaptionShowsItsPicturesAndEndsOnEscape) {
  ZavWindowProbe probe(Server(), Program());
  probe.Start();  // waits until the loop shows a frame pixel for pixel
  EXPECT_EQ(probe.Caption(), layout::Caption);
  EXPECT_NE(probe.FrameShown(), -1);
  probe.Type("Escape");
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
}

// Its translations are compiled in: it reads no file of its own.
TEST_F(InstalledProgram, SpeaksGermanFromItsOwnTranslations) {
  ChildProcess program({Program()}, {"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb", "LANGUAGE=de"});
  EXPECT_EQ(program.WaitExit(20s), 1);
  EXPECT_EQ(program.Output(), "zav: das X11-Display „:65000“ kann nicht geöffnet werden\n");
}

}  // namespace
}  // namespace zav::e2e
