// The program as the Debian package holds it: installed as CPack installs
// it (`cmake --install --strip`, stripped of its symbols and the compilers'
// version notes) into a scratch folder, and started from there once.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "layout/window_layout.h"
#include "e2e_environment.h"
#include "tests/desktop/run_command.h"
#include "tests/desktop/scratch_folder.h"
#include "tests/support/zav_window_probe.h"

namespace zav::e2e {
namespace {

using desktop::testing::CommandResult;
using desktop::testing::RunCommand;
using desktop::testing::ScratchFolder;

constexpr auto InstallTimeout = std::chrono::seconds(60);

TEST(InstalledProgram, OpensWithItsCaptionShowsItsPicturesAndEndsOnEscape) {
  const ScratchFolder destination;
  const CommandResult install =
      RunCommand({ZAV_CMAKE, "--install", ZAV_BUILD_DIR, "--prefix", "/usr", "--strip"},
                 {"DESTDIR=" + destination.Path().string()}, InstallTimeout);
  ASSERT_EQ(install.status, 0) << install.output;
  const std::filesystem::path program = destination.Path() / "usr/bin/zav";
  ASSERT_TRUE(std::filesystem::is_regular_file(program));

  ZavWindowProbe probe(Server(), program.string());
  probe.Start();  // waits until the loop shows a frame pixel for pixel
  EXPECT_EQ(probe.Caption(), layout::Caption);
  EXPECT_NE(probe.FrameShown(), -1);
  probe.Type("Escape");
  EXPECT_EQ(probe.Program().WaitExit(10s), 0);
  EXPECT_FALSE(probe.WindowShown());
}

}  // namespace
}  // namespace zav::e2e
