// The chess rooms' facts as tables of cases: place paths and item names, bet ids by room and
// option, how a table's rules read, the create panel's choices and the bytes of "CREATE_RULE".
#include "core/protocol/out_packet.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/chess_table_rules.h"
#include "tests/qt_print.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

namespace wire = testsupport::wire;

TEST(ChessPlaces, APathNamesTheGameRoomAndTable)
{
    // The parts are the lobby word, the game key, the room and the table, joined by dots.
    // parsePlacePath reads the same form back and is told which game to expect.
    EXPECT_EQ(rooms::placePath(QStringLiteral("xiangqi"), 1, 12), QStringLiteral("Lobby.xiangqi.1.12"));
    const auto place = rooms::parsePlacePath(QStringLiteral("chess"), QStringLiteral("Lobby.chess.2.305"));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->room, 2);
    EXPECT_EQ(place->tableId, 305);
}

TEST(ChessPlaces, APathOfAnotherGameOrRoomIsNoPlace)
{
    // Besides another game's path, these try rooms outside 0 to 2, a missing part, one part too
    // many, letters in place of numbers, another first word and an empty path. Each gives no place
    // at all, not one with default numbers.
    for (const char* path : {"Lobby.xiangqi.1.12", "Lobby.chess.3.1", "Lobby.chess.-1.1", "Lobby.chess.1", "Lobby.chess.a.1",
                             "Sanh.chess.1.1", "Lobby.chess.1.1.1", "Lobby.chess.1.x", ""})
        EXPECT_FALSE(rooms::parsePlacePath(QStringLiteral("chess"), QString::fromLatin1(path))) << path;
}

// An item's name and what must be read from it. No table id is an empty optional, so it cannot be
// mistaken for table 0.
struct ItemCase {
    const char* name;
    std::optional<int> tableId;
    bool locked;
};

class ChessItemNames : public ::testing::TestWithParam<ItemCase> {};

// Only the first run of digits counts, so "Table7x9True" is table 7, not 79 or 9. A name without
// digits has no id, and an empty name reads as unlocked.
TEST_P(ChessItemNames, GiveTheFirstRunOfDigitsAndTheLock)
{
    const ItemCase& c = GetParam();
    EXPECT_EQ(rooms::tableIdOfItem(QString::fromLatin1(c.name)), c.tableId) << c.name;
    EXPECT_EQ(rooms::itemIsLocked(QString::fromLatin1(c.name)), c.locked) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Names, ChessItemNames,
                         ::testing::Values(ItemCase{"12False", 12, false}, ItemCase{"7True", 7, true},
                                           ItemCase{"Table7x9True", 7, true}, ItemCase{"False", std::nullopt, false},
                                           ItemCase{"", std::nullopt, false}));

// The writing side of the same form: the names built here are ones that the cases above read back.
TEST(ChessItemNames, AreTheIdAndTheLock)
{
    EXPECT_EQ(rooms::itemName(12, false), QStringLiteral("12False"));
    EXPECT_EQ(rooms::itemName(7, true), QStringLiteral("7True"));
}

TEST(ChessBets, AnOptionOfARoomIsFourTimesTheRoomOn)
{
    // The id is room * 4 + option, so room 2 with option 3 is 11. Rooms run 0 to 2 and options 0
    // to 3. Option 4 of room 1 must be refused, as it would otherwise come out as 8, the first bet
    // of room 2.
    const struct {
        int room, option;
        std::optional<int> betId;
    } cases[] = {{0, 0, 0}, {0, 3, 3}, {1, 0, 4}, {1, 2, 6}, {2, 3, 11}, {2, 0, 8},
                 {3, 0, std::nullopt}, {-1, 1, std::nullopt}, {1, 4, std::nullopt}, {0, -1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(rooms::betIdOf(c.room, c.option), c.betId) << c.room << "/" << c.option;
}

TEST(ChessBets, ABetIdBelongsToItsRoom)
{
    const struct {
        int betId;
        // The room is the id divided by four: 7 gives 1 and 11 gives 2. The range needs its own
        // check, because -1 / 4 is 0 in C++ and would pass for the first room.
        std::optional<int> room;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {11, 2}, {12, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(rooms::roomOfBet(c.betId), c.room) << c.betId;
}

TEST(ChessBets, EachRoomHasItsLabelsAndDefault)
{
    EXPECT_EQ(rooms::betLabels(0), QStringList({"1", "200", "500", "1000"}));
    EXPECT_EQ(rooms::betLabels(1), QStringList({"1000", "2000", "3000", "5000"}));
    EXPECT_EQ(rooms::betLabels(2), QStringList({"10K", "20K", "50K", "100K"}));
    EXPECT_TRUE(rooms::betLabels(3).isEmpty());
    // The defaults are bet ids, not option indexes: 1, 5 and 9 are each room's second option,
    // labelled 200, 2000 and 20K.
    EXPECT_EQ(rooms::defaultBetId(0), 1);
    EXPECT_EQ(rooms::defaultBetId(1), 5);
    EXPECT_EQ(rooms::defaultBetId(2), 9);
}

TEST(ChessRuleTexts, ReadAsThePlayerSeesThem)
{
    EXPECT_EQ(matchText(10), QStringLiteral("10'/ván"));
    EXPECT_EQ(turnText(-1), QStringLiteral("∞'/nước"));
    // Seconds are cut down to whole minutes, not rounded: 30 reads as 0 and 179 as 2. Only -1
    // stands for no limit.
    EXPECT_EQ(turnText(30), QStringLiteral("0'/nước"));
    EXPECT_EQ(turnText(300), QStringLiteral("5'/nước"));
    EXPECT_EQ(turnText(179), QStringLiteral("2'/nước"));
    EXPECT_EQ(addedText(2), QStringLiteral("2s"));
    const char* labels[] = {"Bình thường", "Liệt tốt 1", "Liệt tốt 5", "Liệt mã 2 tốt 5", "Nghĩ 50s"};
    for (int code = 0; code < 5; ++code)
        EXPECT_EQ(handicapText(code), QString::fromUtf8(labels[code])) << code;
    // A code outside 0 to 4 has no text, and the empty optional lets readRules leave the rule out.
    EXPECT_FALSE(handicapText(5));
    EXPECT_FALSE(handicapText(-1));
}

TEST(ChessRuleTexts, ATableRulesGiveTextsAndNumbersOfTheKeysKnown)
{
    // The rules arrive as text by key. "maxBet" is a key the reader does not know, and it must not
    // disturb the others.
    const RulesRead read = readRules({{QStringLiteral("formattedName"), QStringLiteral("Bàn vui")},
                                      {QStringLiteral("matchDuration"), QStringLiteral("15")},
                                      {QStringLiteral("turnDuration"), QStringLiteral("-1")},
                                      {QStringLiteral("accDuration"), QStringLiteral("3")},
                                      {QStringLiteral("blockSoftware"), QStringLiteral("4")},
                                      {QStringLiteral("password"), QStringLiteral("abc")},
                                      {QStringLiteral("maxBet"), QStringLiteral("500")}});
    EXPECT_EQ(read.match, QStringLiteral("15'/ván"));
    EXPECT_EQ(read.matchMinutes, 15);
    EXPECT_EQ(read.turn, QStringLiteral("∞'/nước"));
    // -1 is a real value meaning no limit, which is why a missing turn rule has to be an empty
    // optional and not a negative number.
    EXPECT_EQ(read.turnSeconds, -1);
    EXPECT_EQ(read.added, QStringLiteral("3s"));
    EXPECT_EQ(read.handicap, QStringLiteral("Nghĩ 50s"));
    EXPECT_EQ(read.password, QStringLiteral("abc"));
}

TEST(ChessRuleTexts, ARuleThatIsNoNumberOrAnUnknownHandicapIsLeftOut)
{
    // A word, an empty string and a handicap code past the last one. Each leaves both the text and
    // the number unset, so a panel has nothing wrong to show.
    const RulesRead read = readRules({{QStringLiteral("matchDuration"), QStringLiteral("mười")},
                                      {QStringLiteral("turnDuration"), QString()},
                                      {QStringLiteral("blockSoftware"), QStringLiteral("9")}});
    EXPECT_FALSE(read.match);
    EXPECT_FALSE(read.matchMinutes);
    EXPECT_FALSE(read.turn);
    EXPECT_FALSE(read.turnSeconds);
    EXPECT_FALSE(read.handicap);
    // The key was not sent, so the password is unset, which differs from an empty password.
    EXPECT_FALSE(read.password);
}

TEST(ChessCreateChoices, EachChooserIndexGivesItsValue)
{
    // Eight choices but only six lengths: indexes 6 and 7 give 5 and 10 minutes again, so a number
    // of minutes does not lead back to a single index.
    const int matches[] = {5, 10, 15, 20, 30, 60, 5, 10};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(matchMinutesAt(i), matches[i]) << i;
    EXPECT_FALSE(matchMinutesAt(8));
    EXPECT_FALSE(matchMinutesAt(-1));
    const int turns[] = {30, 60, 120, 180, 300, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(turnSecondsAt(i), turns[i]) << i;
    EXPECT_FALSE(turnSecondsAt(6));
    // The chooser offers handicap codes 0 to 3 only, although handicapText can also read code 4
    // from a table.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(addedCodeAt(i), i);
        EXPECT_EQ(handicapCodeAt(i), i);
    }
    EXPECT_FALSE(addedCodeAt(4));
    EXPECT_FALSE(handicapCodeAt(4));
    // The captions and the values are matched by index, so they must have the same length and
    // order.
    EXPECT_EQ(matchCaptions().size(), kMatchChoices);
    EXPECT_EQ(turnCaptions().value(5), QStringLiteral("Không giới hạn"));
    EXPECT_EQ(turnCaptions().value(0), QStringLiteral("30 giây"));
    EXPECT_EQ(handicapCaptions().value(3), QStringLiteral("Liệt mã 2 tốt 5"));
}

TEST(ChessCreateRule, CarriesTheBetIdTheCountAndTheSixRulesInOrder)
{
    protocol::OutPacket request(QStringLiteral("CREATE_RULE"));
    request.WriteHeader();
    // The choices are match minutes, turn seconds, added time and handicap, in that order.
    writeCreateRule(request, 11, QStringLiteral("Bàn vui"), QStringLiteral("pw"), CreateChoices{20, -1, 2, 3});
    // After the header come the bet id, the number of rules and then key and value pairs. Keys are
    // written as ascii and values as str, numbers included, so -1 travels as the text "-1". A
    // changed order or count breaks the comparison.
    const QByteArray expected = wire::int16(405) + wire::byte(11) + wire::byte(6) + wire::ascii("formattedName")
                                + wire::str(QStringLiteral("Bàn vui")) + wire::ascii("password") + wire::str("pw")
                                + wire::ascii("matchDuration") + wire::str("20") + wire::ascii("turnDuration")
                                + wire::str("-1") + wire::ascii("accDuration") + wire::str("2")
                                + wire::ascii("blockSoftware") + wire::str("3");
    EXPECT_EQ(request.ToBytes(), expected);
}

} // namespace
} // namespace games::boards::test
