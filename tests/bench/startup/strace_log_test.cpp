#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/app/startup/strace_log.h"

namespace zav::bench {
namespace {

std::string Text(const SystemCall& call) {
  std::ostringstream text;
  text << call.pid << " " << call.seconds << " " << call.name << " fd " << call.fd << " ["
       << ResultOf(call) << "]";
  for (const std::uint8_t byte : call.data) {
    text << " " << static_cast<int>(byte);
  }
  return text.str();
}

struct LogCase {
  const char* name;
  std::string log;
  std::vector<std::string> calls;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class StraceLog : public testing::TestWithParam<LogCase> {};

TEST_P(StraceLog, ReadsEachCallWithItsResultAndData) {
  std::istringstream log(GetParam().log);
  std::vector<std::string> calls;
  for (const SystemCall& call : ReadStraceLog(log)) {
    calls.push_back(Text(call));
  }
  EXPECT_EQ(calls, GetParam().calls);
}

const LogCase LogCases[] = {
    {"call_with_its_dump",
     "7 100.5 writev(3, [{iov_base=\"l\\0\\v\\0\", iov_len=4}], 1) = 4\n"
     " * 4 bytes in buffer 0\n"
     " | 00000  6c 00 0b 00                                       l...             |\n",
     {"7 100.5 writev fd 3 [4] 108 0 11 0"}},
    {"interrupted_call_counts_at_its_end_with_its_data",
     "7 100.5 recvmsg(4, <unfinished ...>\n"
     "8 100.6 openat(AT_FDCWD, \"/lib/libc.so.6\", O_RDONLY) = 5\n"
     "7 100.7 <... recvmsg resumed>{msg_iov=[]}, 0) = 2\n"
     " | 00000  01 02                                             ..               |\n",
     {"8 100.6 openat fd -1 [5]", "7 100.7 recvmsg fd 4 [2] 1 2"}},
    {"dump_text_that_looks_like_hex_is_not_data",
     "7 1.25 write(9, \"ab\", 2) = 2\n"
     " | 00000  61 62                                             ab               |\n",
     {"7 1.25 write fd 9 [2] 97 98"}},
    {"exits_and_signals",
     "9 2 exit(0) = ?\n"
     "9 2.5 +++ exited with 0 +++\n"
     "7 3 --- SIGCHLD {si_signo=SIGCHLD} ---\n",
     {"9 2 exit fd 0 [?]", "9 2.5 exited fd -1 []"}},
    {"call_that_never_ended",
     "7 4 poll([{fd=3}], 1, -1 <unfinished ...>\n", {"7 4 poll fd -1 []"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, StraceLog, testing::ValuesIn(LogCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::bench
