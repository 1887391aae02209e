#include <gtest/gtest.h>

#include <string>

#include "bench/app/startup/dbus_conversation.h"
#include "tests/bench/startup/hex_bytes.h"

namespace zav::bench {
namespace {

// What libdbus wrote for the program on a session bus: the authentication,
// then Hello, AddMatch and NameHasOwner("org.a11y.Bus").
const std::string Authentication =
    "00" "415554482045585445524e414c2033300d0a" "4e45474f54494154455f554e49585f46440d0a"
    "424547494e0d0a";
const std::string Hello =
    "6c01000100000000010000006e00000001016f00150000002f6f72672f667265656465736b746f702f4442"
    "757300000006017300140000006f72672e667265656465736b746f702e44427573000000000201730014"
    "0000006f72672e667265656465736b746f702e4442757300000000030173000500000048656c6c6f000000";
const std::string AddMatch =
    "6c01010187000000020000007f00000001016f00150000002f6f72672f667265656465736b746f702f4442"
    "757300000006017300140000006f72672e667265656465736b746f702e44427573000000000201730014"
    "0000006f72672e667265656465736b746f702e444275730000000003017300080000004164644d617463"
    "680000000000000000080167000173000082000000747970653d277369676e616c272c73656e6465723d"
    "276f72672e667265656465736b746f702e44427573272c696e746572666163653d276f72672e66726565"
    "6465736b746f702e44427573272c6d656d6265723d274e616d654f776e65724368616e676564272c6172"
    "67303d276f72672e613131792e427573272c617267313d272700";
const std::string NameHasOwner =
    "6c01000111000000030000007f00000001016f00150000002f6f72672f667265656465736b746f702f4442"
    "757300000006017300140000006f72672e667265656465736b746f702e44427573000000000201730014"
    "0000006f72672e667265656465736b746f702e4442757300000000030173000c0000004e616d65486173"
    "4f776e65720000000008016700017300000c0000006f72672e613131792e42757300";

std::string Text(const DBusCall& call) {
  std::string text = call.destination + " " + call.path + " " + call.interface + "." + call.member;
  for (const std::string& argument : call.arguments) {
    text += " '" + argument + "'";
  }
  return text;
}

class DBusPieces : public testing::TestWithParam<PieceCase> {};

TEST_P(DBusPieces, FindsEachMethodCallWithItsStringArguments) {
  DBusConversation conversation;
  double seconds = 0;
  std::string all = Authentication;
  all += Hello;
  all += AddMatch;
  all += NameHasOwner;
  for (const auto& piece : Pieces(HexBytes(all), GetParam().pieceSize)) {
    conversation.Written(piece, seconds += 1);
  }
  std::vector<std::string> calls;
  for (const DBusCall& call : conversation.Calls()) {
    calls.push_back(Text(call));
  }
  const std::string bus = "org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.";
  EXPECT_EQ(calls, (std::vector<std::string>{
                       bus + "Hello",
                       bus + "AddMatch 'type='signal',sender='org.freedesktop.DBus',"
                             "interface='org.freedesktop.DBus',member='NameOwnerChanged',"
                             "arg0='org.a11y.Bus',arg1='''",
                       bus + "NameHasOwner 'org.a11y.Bus'"}));
}

INSTANTIATE_TEST_SUITE_P(Written, DBusPieces,
                         testing::Values(PieceCase{"at_once", 0}, PieceCase{"byte_by_byte", 1},
                                         PieceCase{"in_sevens", 7}),
                         [](const auto& info) { return info.param.name; });

TEST(DBusConversation, TakesTheTimeOfTheWriteThatEndsACall) {
  DBusConversation conversation;
  conversation.Written(HexBytes(Authentication + Hello.substr(0, 100)), 1.0);
  conversation.Written(HexBytes(Hello.substr(100)), 2.5);
  ASSERT_EQ(conversation.Calls().size(), 1U);
  EXPECT_EQ(conversation.Calls()[0].seconds, 2.5);
}

struct OpeningCase {
  const char* name;
  std::string hex;
  bool dbus;
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class DBusOpening : public testing::TestWithParam<OpeningCase> {};

TEST_P(DBusOpening, TellsADBusClientByItsFirstBytes) {
  EXPECT_EQ(DBusConversation::Opens(HexBytes(GetParam().hex)), GetParam().dbus);
}

INSTANTIATE_TEST_SUITE_P(
    FirstBytes, DBusOpening,
    testing::Values(OpeningCase{"nul_and_auth", "00415554482045585445524e414c", true},
                    OpeningCase{"nul_alone", "00", false},
                    OpeningCase{"x11_setup", "6c000b000000000000000000", false},
                    OpeningCase{"auth_without_nul", "41555448", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zav::bench
