#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bench/app/startup/start_trace.h"
#include "tests/bench/startup/hex_bytes.h"

namespace zav::bench {
namespace {

// strace's dump of `hex`, sixteen bytes a line, where the log reader
// looks for them.
std::string Dump(const std::string& hex) {
  std::string lines;
  const std::vector<std::uint8_t> bytes = HexBytes(hex);
  for (std::size_t k = 0; k < bytes.size(); k += 16) {
    char line[128];
    int used = std::snprintf(line, sizeof line, " | %05zx  ", k);
    for (std::size_t b = k; b < std::min(k + 16, bytes.size()); ++b) {
      used += std::snprintf(line + used, sizeof line - static_cast<std::size_t>(used), "%02x ",
                            bytes[b]);
    }
    lines += std::string(line) + std::string(static_cast<std::size_t>(62 - used), ' ') + "|\n";
  }
  return lines;
}

const std::string Log =
    "100 10.000 execve(\"/zav\", [\"/zav\"], 0x1 /* 3 vars */) = 0\n"
    "100 10.005 openat(AT_FDCWD, \"/lib/libQt6Widgets.so.6\", O_RDONLY) = 3\n"
    "100 10.006 openat(AT_FDCWD, \"/lib/libnone.so\", O_RDONLY) = -1 ENOENT (No such file)\n"
    "100 10.010 clone3({flags=CLONE_VM|CLONE_THREAD, child_tid=0x1}, 88) = 101\n"
    "100 10.011 clone3({flags=CLONE_VM|CLONE_THREAD, child_tid=0x2}, 88) = 102\n"
    "101 10.012 setpriority(PRIO_PROCESS, 101, 10) = 0\n"
    "102 10.012 setpriority(PRIO_PROCESS, 102, 10) = 0\n"
    "100 10.020 openat(AT_FDCWD, \"/qt6/plugins/platforms/libqxcb.so\", O_RDONLY) = 4\n"
    "100 10.030 connect(4, {sa_family=AF_UNIX, sun_path=@\"/tmp/.X11-unix/X5\"}, 20) = 0\n"
    "100 10.031 writev(4, [], 1) = 12\n" + Dump("6c000b00 00000000 00000000") +
    "100 10.032 openat(AT_FDCWD, \"/qt6/plugins/platforminputcontexts\", O_RDONLY) = 5\n"
    "100 10.033 openat(AT_FDCWD, \"/qt6/plugins/styles\", O_RDONLY) = 5\n"
    "100 10.034 openat(AT_FDCWD, \"/qt6/plugins/accessiblebridge\", O_RDONLY) = 5\n"
    "101 10.040 exit(0) = ?\n"
    "100 10.041 recvfrom(4, \"\", 8, 0, NULL, NULL) = 8\n" + Dump("01000b00 00000000") +
    "102 10.050 exit(0) = ?\n"
    // A helper window of 1 by 1, then the program's own.
    "100 10.055 writev(4, [], 1) = 32\n" +
    Dump("01180800 01004000 0d050000 00000000 01000100 00000100 00000000 00000000") +
    "100 10.060 writev(4, [], 1) = 32\n" +
    Dump("01180800 02004000 0d050000 8c004701 ec037501 00000100 00000000 00000000") +
    "100 10.070 connect(5, {sa_family=AF_UNIX, sun_path=\"/tmp/dbus-x\"}, 22) = 0\n"
    "100 10.071 sendto(5, \"\\0\", 1, MSG_NOSIGNAL, NULL, 0) = 1\n" + Dump("00") +
    "100 10.072 sendmsg(5, {}, MSG_NOSIGNAL) = 150\n" +
    Dump("415554482045585445524e414c2033300d0a 424547494e0d0a"
         "6c01000100000000010000006e00000001016f00150000002f6f72672f667265656465736b746f70"
         "2f4442757300000006017300140000006f72672e667265656465736b746f702e4442757300000000"
         "02017300140000006f72672e667265656465736b746f702e44427573000000000301730005000000"
         "48656c6c6f000000") +
    "100 10.080 writev(4, [], 1) = 8\n" + Dump("08000200 02004000") +
    "100 10.081 recvmsg(4, {}, 0) = 64\n" +
    Dump("13000300 02004000 02004000 00000000 00000000 00000000 00000000 00000000"
         "0c000400 02004000 00000000 00000000 00000000 00000000 00000000 00000000") +
    "100 10.090 writev(4, [], 1) = 24\n" + Dump("48020600 02004000 00000000 00000000 00000000 00000000") +
    "103 10.095 execve(\"/usr/bin/dbus-launch\", [\"dbus-launch\", \"--autolaunch\"], 0x1 /* 3 vars */) = -1 ENOENT (No such file or directory)\n";

std::vector<std::string> Notes(const std::vector<TracedStart::Note>& notes) {
  std::vector<std::string> texts;
  for (const auto& [ms, what] : notes) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f ", ms);
    texts.push_back(text + what);
  }
  return texts;
}

TracedStart Read() {
  std::istringstream log(Log);
  return ReadTracedStart(ReadStraceLog(log), 1004, 373);
}

struct PhaseCase {
  const char* name;
  Phase phase;
  double ms;  // negative: never seen
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class StartPhases : public testing::TestWithParam<PhaseCase> {};

TEST_P(StartPhases, ComeAtTheCallThatMarksThem) {
  const TracedStart start = Read();
  const auto found = start.ms.find(GetParam().phase);
  if (GetParam().ms < 0) {
    EXPECT_EQ(found, start.ms.end());
  } else {
    ASSERT_NE(found, start.ms.end());
    EXPECT_NEAR(found->second, GetParam().ms, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Log, StartPhases,
    testing::Values(PhaseCase{"libraries_the_last_found", Phase::LibrariesLoaded, 5},
                    PhaseCase{"main_at_the_first_thread", Phase::MainRunning, 10},
                    PhaseCase{"platform_plugin", Phase::PlatformPlugin, 20},
                    PhaseCase{"x_server", Phase::XConnected, 30},
                    PhaseCase{"input_methods", Phase::InputMethods, 32},
                    PhaseCase{"styles", Phase::StyleLookedUp, 33},
                    PhaseCase{"accessibility_bridge", Phase::AccessibleBridge, 34},
                    PhaseCase{"bus_hello", Phase::BusHello, 72},
                    PhaseCase{"decoded_as_the_last_decoder_ends", Phase::PicturesDecoded, 50},
                    PhaseCase{"window_by_its_size", Phase::WindowCreated, 60},
                    PhaseCase{"map_asked", Phase::MapRequested, 80},
                    PhaseCase{"mapped", Phase::Mapped, 81},
                    PhaseCase{"exposed", Phase::Exposed, 81},
                    PhaseCase{"never_activated", Phase::Activated, -1},
                    PhaseCase{"first_paint", Phase::FirstPaint, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TracedStart, ListsConnectsBusCallsAndProgramsTried) {
  const TracedStart start = Read();
  EXPECT_EQ(Notes(start.connects),
            (std::vector<std::string>{"30.0 /tmp/.X11-unix/X5 = 0", "70.0 /tmp/dbus-x = 0"}));
  EXPECT_EQ(Notes(start.busCalls),
            (std::vector<std::string>{
                "72.0 org.freedesktop.DBus.Hello to org.freedesktop.DBus /org/freedesktop/DBus"}));
  EXPECT_EQ(Notes(start.programsRun),
            (std::vector<std::string>{
                "95.0 \"/usr/bin/dbus-launch\", [\"dbus-launch\", \"--autolaunch\"] (not found)"}));
}

}  // namespace
}  // namespace zav::bench
