#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zav::bench {

// A method call a client sent on a D-Bus connection, and when.
struct DBusCall {
  double seconds = 0;
  std::string destination;
  std::string path;
  std::string interface;
  std::string member;
  std::vector<std::string> arguments;  // where all of them are strings
};

// What a client wrote on one D-Bus connection, fed as it wrote it: the
// text of the authentication up to BEGIN, then messages in the
// little-endian marshalling, of which the method calls are kept.
class DBusConversation {
 public:
  // Whether a connection's first bytes are a D-Bus client's: a nul byte
  // and the authentication command.
  static bool Opens(const std::vector<std::uint8_t>& first);

  void Written(const std::vector<std::uint8_t>& bytes, double seconds);
  const std::vector<DBusCall>& Calls() const { return calls_; }

 private:
  void TakeMessages(double seconds);

  std::vector<std::uint8_t> written_;
  bool begun_ = false;
  std::vector<DBusCall> calls_;
};

}  // namespace zav::bench
