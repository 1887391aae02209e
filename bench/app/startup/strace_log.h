#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace zav::bench {

// One system call as `strace -f -ttt -e read=all -e write=all` logs it.
struct SystemCall {
  int pid = 0;
  double seconds = 0;  // the wall clock when the call ended (or began, if it did not)
  std::string name;    // "connect"; "exited" for a thread or process gone
  std::string text;    // the arguments and the result as strace writes them
  int fd = -1;         // the first argument, where that is a number
  std::vector<std::uint8_t> data;  // the bytes it read or wrote, from strace's dump
};

// The calls in the order strace finished logging them: a call another
// thread interrupted is joined with its "resumed" line and counted at its
// end, where its data is dumped.
std::vector<SystemCall> ReadStraceLog(std::istream& log);

// The text after "= " on the call's line: its result.
std::string ResultOf(const SystemCall& call);

}  // namespace zav::bench
