#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zav::bench {

// One message of an X11 connection, as far as the start-up breakdown
// needs: which request or event, on which window, and when it was written
// or read.
struct X11Message {
  enum class Kind { Request, Reply, Event, Error };
  Kind kind = Kind::Request;
  double seconds = 0;
  std::uint8_t code = 0;   // a request's major opcode, an event's code
  std::string extension;   // a request's extension ("MIT-SHM"), if known
  std::uint8_t minor = 0;  // an extension request's minor opcode
  std::uint32_t window = 0;  // the window or drawable it concerns, if any
  std::uint16_t width = 0;   // of a CreateWindow
  std::uint16_t height = 0;
};

// The two byte streams of one client's X11 connection, fed as the client
// wrote and read them, cut into messages. Knows the little-endian
// protocol that X clients on this machine speak, BIG-REQUESTS, and the
// extensions' opcodes from the server's answers to QueryExtension.
class X11Conversation {
 public:
  void Written(const std::vector<std::uint8_t>& bytes, double seconds);
  void Read(const std::vector<std::uint8_t>& bytes, double seconds);
  const std::vector<X11Message>& Messages() const { return messages_; }

 private:
  void TakeRequests(double seconds);
  void TakeReplies(double seconds);
  X11Message Request(const std::uint8_t* request, std::size_t length, double seconds);
  X11Message FromServer(const std::uint8_t* packet, double seconds);

  std::vector<std::uint8_t> written_;
  std::vector<std::uint8_t> read_;
  bool setupWritten_ = false;
  bool setupRead_ = false;
  std::uint16_t sequence_ = 0;
  std::map<std::uint16_t, std::string> extensionQueries_;  // by sequence number
  std::map<std::uint8_t, std::string> extensions_;         // by major opcode
  std::vector<X11Message> messages_;
};

// Opcodes and event codes of the core protocol that the breakdown reads.
namespace x11 {
inline constexpr std::uint8_t CreateWindow = 1;
inline constexpr std::uint8_t MapWindow = 8;
inline constexpr std::uint8_t CopyArea = 62;
inline constexpr std::uint8_t PutImage = 72;
inline constexpr std::uint8_t QueryExtension = 98;
inline constexpr std::uint8_t FocusIn = 9;
inline constexpr std::uint8_t Expose = 12;
inline constexpr std::uint8_t MapNotify = 19;
inline constexpr std::uint8_t GenericEvent = 35;
inline constexpr std::uint8_t ShmPutImage = 3;  // MIT-SHM's minor opcode
}  // namespace x11

}  // namespace zav::bench
