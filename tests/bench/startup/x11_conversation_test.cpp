#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/app/startup/x11_conversation.h"
#include "tests/bench/startup/hex_bytes.h"

namespace zav::bench {
namespace {

// A client's set-up without authorisation, then QueryExtension("MIT-SHM").
const std::string ClientOpening =
    "6c000b00 00000000 00000000"
    "62000400 07000000 4d49542d 53484d00";
// The server's set-up of 8 bytes and two words more, then its answer: the
// extension is there, with major opcode 130.
const std::string ServerStream =
    "01000b00 00000200 00000000 00000000"
    "01000100 00000000 01820000 00000000 00000000 00000000 00000000 00000000"
    // A GenericEvent one word longer than 32 bytes.
    "23000200 01000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
    // MapNotify seen on the root window 0x50d, of the window 0x400001.
    "13000300 0d050000 01004000 00000000 00000000 00000000 00000000 00000000"
    // Expose and FocusIn of the window.
    "0c000400 01004000 00000000 00000000 00000000 00000000 00000000 00000000"
    "09000500 01004000 00000000 00000000 00000000 00000000 00000000 00000000"
    // An error: BadWindow.
    "00030600 01004000 00000000 00000000 00000000 00000000 00000000 00000000";
const std::string ClientRest =
    // CreateWindow 0x400001 in the root window 0x50d, 1004 by 373 at 140, 327.
    "01180800 01004000 0d050000 8c004701 ec037501 00000100 00000000 00000000"
    // PutImage as a big request: length 0, then 5 words.
    "48020000 05000000 01004000 00000000 00000000"
    // MapWindow, then MIT-SHM's ShmPutImage, ten words.
    "08000200 01004000"
    "82030a00 01004000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000";

std::string Text(const X11Message& m) {
  static const char* const Kinds[] = {"request", "reply", "event", "error"};
  std::ostringstream text;
  text << Kinds[static_cast<int>(m.kind)];
  if (m.kind != X11Message::Kind::Reply) {
    text << " " << (m.extension.empty() ? "" : m.extension + " ")
         << static_cast<int>(m.extension.empty() ? m.code : m.minor);
  }
  if (m.window != 0) {
    text << " 0x" << std::hex << m.window << std::dec;
  }
  if (m.width != 0) {
    text << " " << m.width << "x" << m.height;
  }
  return text.str();
}

class X11Pieces : public testing::TestWithParam<PieceCase> {};

TEST_P(X11Pieces, CutsBothStreamsIntoMessagesWhateverTheReadsAndWrites) {
  X11Conversation conversation;
  for (const auto& piece : Pieces(HexBytes(ClientOpening), GetParam().pieceSize)) {
    conversation.Written(piece, 1);
  }
  for (const auto& piece : Pieces(HexBytes(ServerStream), GetParam().pieceSize)) {
    conversation.Read(piece, 2);
  }
  for (const auto& piece : Pieces(HexBytes(ClientRest), GetParam().pieceSize)) {
    conversation.Written(piece, 3);
  }
  std::vector<std::string> messages;
  for (const X11Message& message : conversation.Messages()) {
    messages.push_back(Text(message));
  }
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "request 98", "reply", "event 35", "event 19 0x400001",
                          "event 12 0x400001", "event 9 0x400001", "error 3",
                          "request 1 0x400001 1004x373", "request 72 0x400001",
                          "request 8 0x400001", "request MIT-SHM 3 0x400001"}));
}

INSTANTIATE_TEST_SUITE_P(Fed, X11Pieces,
                         testing::Values(PieceCase{"at_once", 0}, PieceCase{"byte_by_byte", 1},
                                         PieceCase{"in_fives", 5}, PieceCase{"in_thirties", 30}),
                         [](const auto& info) { return info.param.name; });

TEST(X11Conversation, TimesAMessageByTheReadThatCompletesIt) {
  X11Conversation conversation;
  const std::vector<std::uint8_t> server = HexBytes(ServerStream);
  // The set-up, the reply, and half of the GenericEvent; then the rest.
  conversation.Read({server.begin(), server.begin() + 16 + 32 + 18}, 1.0);
  conversation.Read({server.begin() + 16 + 32 + 18, server.end()}, 2.0);
  ASSERT_GE(conversation.Messages().size(), 3U);
  EXPECT_EQ(conversation.Messages()[0].seconds, 1.0);
  EXPECT_EQ(conversation.Messages()[1].seconds, 2.0);
}

}  // namespace
}  // namespace zav::bench
