#include "bench/app/startup/dbus_conversation.h"

#include <algorithm>
#include <string_view>

#include "bench/app/startup/little_endian.h"

namespace zav::bench {
namespace {

constexpr std::uint8_t MethodCall = 1;
constexpr std::size_t HeaderStart = 16;

std::size_t Aligned(std::size_t offset, std::size_t to) { return (offset + to - 1) / to * to; }

// Reads the value of type `type` at `offset` (from the message's start, as
// the marshalling aligns), moving past it; strings come back as text,
// other values as nothing.
std::string Value(const std::uint8_t* message, std::size_t& offset, char type) {
  if (type == 'g') {
    const std::size_t length = message[offset];
    std::string text(reinterpret_cast<const char*>(message + offset + 1), length);
    offset += length + 2;
    return text;
  }
  offset = Aligned(offset, 4);
  if (type == 's' || type == 'o') {
    const std::size_t length = Card32(message + offset);
    std::string text(reinterpret_cast<const char*>(message + offset + 4), length);
    offset += 4 + length + 1;
    return text;
  }
  offset += 4;  // 'u': the header's other field type
  return {};
}

DBusCall CallOf(const std::uint8_t* message, std::size_t fieldsEnd, double seconds) {
  DBusCall call;
  call.seconds = seconds;
  std::string signature;
  for (std::size_t offset = HeaderStart; Aligned(offset, 8) < fieldsEnd;) {
    offset = Aligned(offset, 8);
    const std::uint8_t field = message[offset];
    const char type = static_cast<char>(message[offset + 2]);
    offset += 4;  // the field's code, and the variant's one-letter signature
    const std::string text = Value(message, offset, type);
    switch (field) {
      case 1: call.path = text; break;
      case 2: call.interface = text; break;
      case 3: call.member = text; break;
      case 6: call.destination = text; break;
      case 8: signature = text; break;
      default: break;
    }
  }
  if (!signature.empty() && std::all_of(signature.begin(), signature.end(),
                                        [](char type) { return type == 's'; })) {
    std::size_t offset = Aligned(fieldsEnd, 8);
    for (std::size_t k = 0; k < signature.size(); ++k) {
      call.arguments.push_back(Value(message, offset, 's'));
    }
  }
  return call;
}

}  // namespace

bool DBusConversation::Opens(const std::vector<std::uint8_t>& first) {
  constexpr std::string_view Auth{"\0AUTH", 5};
  return first.size() >= Auth.size() && std::equal(Auth.begin(), Auth.end(), first.begin());
}

void DBusConversation::Written(const std::vector<std::uint8_t>& bytes, double seconds) {
  written_.insert(written_.end(), bytes.begin(), bytes.end());
  if (!begun_) {
    constexpr std::string_view Begin = "BEGIN\r\n";
    const auto end = std::search(written_.begin(), written_.end(), Begin.begin(), Begin.end());
    if (end == written_.end()) {
      return;
    }
    written_.erase(written_.begin(), end + static_cast<std::ptrdiff_t>(Begin.size()));
    begun_ = true;
  }
  TakeMessages(seconds);
}

void DBusConversation::TakeMessages(double seconds) {
  while (written_.size() >= HeaderStart) {
    const std::size_t fieldsEnd = HeaderStart + Card32(&written_[12]);
    const std::size_t length = Aligned(fieldsEnd, 8) + Card32(&written_[4]);
    if (written_.size() < length) {
      return;
    }
    if (written_[1] == MethodCall) {
      calls_.push_back(CallOf(written_.data(), fieldsEnd, seconds));
    }
    written_.erase(written_.begin(), written_.begin() + static_cast<std::ptrdiff_t>(length));
  }
}

}  // namespace zav::bench
