#include "bench/app/startup/x11_conversation.h"

#include <algorithm>

#include "bench/app/startup/little_endian.h"

namespace zav::bench {
namespace {

std::size_t Padded(std::size_t length) { return (length + 3) / 4 * 4; }

// The length of the request at the front of `bytes`, or 0 until all of
// its header is there. BIG-REQUESTS: a length of 0 is followed by the
// real one in 32 bits.
std::size_t RequestLength(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 4) {
    return 0;
  }
  const std::size_t words = Card16(&bytes[2]);
  if (words != 0) {
    return words * 4;
  }
  return bytes.size() < 8 ? 0 : std::size_t{Card32(&bytes[4])} * 4;
}

// Where the requests and events the breakdown reads name their window
// (CopyArea: its destination); 0 for others.
std::size_t WindowPlace(const X11Message& m) {
  if (m.kind == X11Message::Kind::Request) {
    const bool shm = m.extension == "MIT-SHM" && m.minor == x11::ShmPutImage;
    const bool core = m.extension.empty() && (m.code == x11::CreateWindow ||
                                              m.code == x11::MapWindow || m.code == x11::PutImage);
    return m.code == x11::CopyArea && m.extension.empty() ? 8 : (shm || core ? 4 : 0);
  }
  if (m.kind == X11Message::Kind::Event) {
    return m.code == x11::MapNotify ? 8 : (m.code == x11::Expose || m.code == x11::FocusIn ? 4 : 0);
  }
  return 0;
}

X11Message Message(X11Message::Kind kind, double seconds, std::uint8_t code) {
  X11Message message;
  message.kind = kind;
  message.seconds = seconds;
  message.code = code;
  return message;
}

}  // namespace

void X11Conversation::Written(const std::vector<std::uint8_t>& bytes, double seconds) {
  written_.insert(written_.end(), bytes.begin(), bytes.end());
  TakeRequests(seconds);
}

void X11Conversation::Read(const std::vector<std::uint8_t>& bytes, double seconds) {
  read_.insert(read_.end(), bytes.begin(), bytes.end());
  TakeReplies(seconds);
}

void X11Conversation::TakeRequests(double seconds) {
  if (!setupWritten_) {
    // The set-up: 12 bytes, then the authorisation's name and data.
    if (written_.size() < 12) {
      return;
    }
    const std::size_t length = 12 + Padded(Card16(&written_[6])) + Padded(Card16(&written_[8]));
    if (written_.size() < length) {
      return;
    }
    written_.erase(written_.begin(), written_.begin() + static_cast<std::ptrdiff_t>(length));
    setupWritten_ = true;
  }
  for (std::size_t length = RequestLength(written_); length != 0 && written_.size() >= length;
       length = RequestLength(written_)) {
    if (Card16(&written_[2]) != 0) {
      messages_.push_back(Request(written_.data(), length, seconds));
    } else {
      // A big request's fields follow its 32-bit length: read it as if
      // it had the usual 16-bit one. The fields read lie in its first 32
      // bytes; an image's pixels need no copy.
      constexpr std::size_t Fields = 32;
      std::vector<std::uint8_t> usual(written_.begin(), written_.begin() + 4);
      usual.insert(usual.end(), written_.begin() + 8,
                   written_.begin() + static_cast<std::ptrdiff_t>(std::min(length, Fields + 8)));
      usual.resize(Fields);
      messages_.push_back(Request(usual.data(), usual.size(), seconds));
    }
    written_.erase(written_.begin(), written_.begin() + static_cast<std::ptrdiff_t>(length));
  }
}

X11Message X11Conversation::Request(const std::uint8_t* request, std::size_t length,
                                    double seconds) {
  ++sequence_;
  const std::uint8_t opcode = request[0];
  X11Message message = Message(X11Message::Kind::Request, seconds, opcode);
  if (const auto extension = extensions_.find(opcode); extension != extensions_.end()) {
    message.extension = extension->second;
    message.minor = request[1];
  }
  if (const std::size_t at = WindowPlace(message); at != 0 && length >= at + 4) {
    message.window = Card32(request + at);
  }
  if (opcode == x11::CreateWindow && length >= 20) {
    message.width = Card16(request + 16);
    message.height = Card16(request + 18);
  }
  if (opcode == x11::QueryExtension && length >= 8 + std::size_t{Card16(request + 4)}) {
    extensionQueries_[sequence_] =
        std::string(reinterpret_cast<const char*>(request + 8), Card16(request + 4));
  }
  return message;
}

void X11Conversation::TakeReplies(double seconds) {
  if (!setupRead_) {
    if (read_.size() < 8 || read_.size() < 8 + std::size_t{Card16(&read_[6])} * 4) {
      return;
    }
    read_.erase(read_.begin(), read_.begin() + 8 + std::ptrdiff_t{Card16(&read_[6])} * 4);
    setupRead_ = true;
  }
  while (read_.size() >= 32) {
    const bool longer = read_[0] == 1 || (read_[0] & 0x7fU) == x11::GenericEvent;
    const std::size_t length = 32 + (longer ? std::size_t{Card32(&read_[4])} * 4 : 0);
    if (read_.size() < length) {
      return;
    }
    messages_.push_back(FromServer(read_.data(), seconds));
    read_.erase(read_.begin(), read_.begin() + static_cast<std::ptrdiff_t>(length));
  }
}

X11Message X11Conversation::FromServer(const std::uint8_t* packet, double seconds) {
  if (packet[0] == 0) {
    return Message(X11Message::Kind::Error, seconds, packet[1]);
  }
  if (packet[0] == 1) {
    const auto query = extensionQueries_.find(Card16(packet + 2));
    // QueryExtension's answer: present, then the major opcode.
    if (query != extensionQueries_.end() && packet[8] != 0) {
      extensions_[packet[9]] = query->second;
    }
    return Message(X11Message::Kind::Reply, seconds, 0);
  }
  // Sent events carry the top bit.
  const std::uint8_t code = packet[0] & 0x7fU;
  X11Message event = Message(X11Message::Kind::Event, seconds, code);
  if (const std::size_t at = WindowPlace(event); at != 0) {
    event.window = Card32(packet + at);
  }
  return event;
}

}  // namespace zav::bench
