// The wait room's readers over frames written apart from the client's writer: whole frames give
// their fields, a frame cut anywhere or with a negative count gives nothing.
#include "core/protocol/in_packet.h"
#include "games/boards/common/wait_room_frames.h"
#include "tests/qt_print.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <functional>

namespace games::boards::test {
namespace {

namespace wire = testsupport::wire;

// A received frame: any two code bytes, then the fields.
protocol::InPacket packetOf(const QByteArray& fields)
{
    // The readers start after the code, so its value has no effect on them.
    return protocol::InPacket(wire::int16(1) + fields);
}

// Two rooms, each with an id, a name and three 16-bit counts, of which the first is read as
// players and the third as tables.
QByteArray rooms()
{
    // 40000 does not fit a signed 16-bit number and would come out as -25536, so the second room
    // shows whether counts are read unsigned.
    return wire::byte(2) + wire::byte(0) + wire::str(QStringLiteral("Phòng 1")) + wire::int16(35) + wire::int16(0)
           + wire::int16(20) + wire::byte(1) + wire::str("Hai") + wire::int16(40000) + wire::int16(9) + wire::int16(3);
}

// One table as it appears both in the list and in a change. The waiting flag is derived from the
// seats: one seat taken gives 1, two give 0.
QByteArray row(int id, int bet, int seats, bool locked)
{
    return wire::int16(id) + wire::str(QStringLiteral("Bàn")) + wire::byte(0) + wire::byte(bet) + wire::byte(seats)
           + wire::byte(seats < 2) + wire::byte(locked);
}

// A table with one player and two rules. The chips, 3000000000, exceed 32 bits, so a reader that
// narrows them fails the test.
QByteArray tableData()
{
    return wire::ascii("Lobby.xiangqi.0.7") + wire::byte(1) + wire::int64(42) + wire::ascii("vua_co") + wire::ascii("")
           + wire::int16(5) + wire::int64(3000000000LL) + wire::int64(0) + wire::int64(0) + wire::byte(0) + wire::byte(2)
           + wire::ascii("matchDuration") + wire::str("10") + wire::ascii("turnDuration") + wire::str("-1")
           + wire::byte(0) + wire::byte(2);
}

QByteArray invitation()
{
    return wire::ascii("vua_co") + wire::byte(2) + wire::int16(31) + wire::str("x") + wire::byte(0) + wire::byte(9);
}

QByteArray quickPick()
{
    // The byte between the rules and the bet id must be skipped, or the bet would be read as 0 and
    // not 6.
    return wire::ascii("Lobby.chess.1.55") + wire::str("Bàn") + wire::byte(1) + wire::ascii("password") + wire::str("pw")
           + wire::byte(0) + wire::byte(6);
}

TEST(WaitRoomFrames, ReadTheRoomsWithUnsignedCounts)
{
    protocol::InPacket in = packetOf(rooms());
    const auto read = readRooms(in);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(read->at(0).name, QStringLiteral("Phòng 1"));
    EXPECT_EQ(read->at(0).players, 35);
    EXPECT_EQ(read->at(0).tables, 20);
    EXPECT_EQ(read->at(1).players, 40000);
    // Nothing may be left over: a reader that missed a trailing field could still return the right
    // values above.
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(WaitRoomFrames, ReadTheBetAmountsByBetId)
{
    protocol::InPacket in = packetOf(wire::byte(3) + wire::int32(100) + wire::int32(200) + wire::int32(100000));
    // The position in the list is the bet id, so id 2 stands for 100000.
    EXPECT_EQ(readBetAmounts(in), std::vector<std::int32_t>({100, 200, 100000}));
}

TEST(WaitRoomFrames, ReadTheTablesAndAChange)
{
    // The number of tables is a 32-bit count, unlike the single byte used for rooms, bets and
    // players. Id 40000 checks that table ids are unsigned as well.
    protocol::InPacket list = packetOf(wire::int32(2) + row(12, 1, 1, false) + row(40000, 3, 2, true));
    const auto tables = readTables(list);
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->size(), 2u);
    EXPECT_EQ(tables->at(0).tableId, 12);
    EXPECT_EQ(tables->at(0).slotCount, 1);
    EXPECT_TRUE(tables->at(0).waiting);
    EXPECT_FALSE(tables->at(0).locked);
    EXPECT_EQ(tables->at(1).tableId, 40000);
    EXPECT_EQ(tables->at(1).betAmtId, 3);
    EXPECT_TRUE(tables->at(1).locked);

    // A change is a single row without a count, followed by one byte that tells whether the table
    // is full.
    protocol::InPacket change = packetOf(row(12, 2, 2, false) + wire::byte(1));
    const auto changed = readTableChange(change);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->isFull);
    EXPECT_EQ(changed->betAmtId, 2);
}

TEST(WaitRoomFrames, ReadATablesPlayersRulesAndBet)
{
    protocol::InPacket in = packetOf(tableData());
    const auto data = readTableData(in);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->players.size(), 1u);
    EXPECT_EQ(data->players[0].name, QStringLiteral("vua_co"));
    EXPECT_EQ(data->players[0].avatarNumber, 5);
    EXPECT_EQ(data->players[0].chips, 3000000000LL);
    ASSERT_EQ(data->rules.size(), 2u);
    // Rules stay in the order of the frame, so turnDuration, sent second, is found at index 1.
    EXPECT_EQ(data->rules[1], TableRule(QStringLiteral("turnDuration"), QStringLiteral("-1")));
    EXPECT_EQ(data->betAmtId, 2);
}

TEST(WaitRoomFrames, ReadAnInvitationAndAQuickPick)
{
    protocol::InPacket invite = packetOf(invitation());
    const auto read = readInvitation(invite);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->inviter, QStringLiteral("vua_co"));
    EXPECT_EQ(read->tableId, 31);
    EXPECT_EQ(read->password, QStringLiteral("x"));
    EXPECT_EQ(read->betAmtId, 9);

    protocol::InPacket quick = packetOf(quickPick());
    const auto pick = readQuickPick(quick);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->placePath, QStringLiteral("Lobby.chess.1.55"));
    ASSERT_EQ(pick->rules.size(), 1u);
    EXPECT_EQ(pick->betAmtId, 6);

    protocol::InPacket created = packetOf(wire::ascii("321"));
    EXPECT_EQ(readCreatedTable(created), 321);
    // Text that is no number must give no value at all, since a 0 could be taken for a table id.
    protocol::InPacket noNumber = packetOf(wire::ascii("bàn"));
    EXPECT_FALSE(readCreatedTable(noNumber));
}

// Pairs a whole frame with its reader. The readers return different types, so each is wrapped to
// answer only whether it gave a value.
struct CutCase {
    const char* name;
    QByteArray whole;
    std::function<bool(protocol::InPacket&)> reads; // true when it gave something
};

// Every frame cut one byte short of its end, and shorter, gives nothing.
TEST(WaitRoomFrames, AFrameCutShortGivesNothing)
{
    const std::vector<CutCase> cases{
        {"rooms", rooms(), [](protocol::InPacket& p) { return readRooms(p).has_value(); }},
        {"bets", wire::byte(2) + wire::int32(1) + wire::int32(2),
         [](protocol::InPacket& p) { return readBetAmounts(p).has_value(); }},
        {"tables", wire::int32(1) + row(1, 0, 1, false), [](protocol::InPacket& p) { return readTables(p).has_value(); }},
        {"change", row(1, 0, 1, false) + wire::byte(0),
         [](protocol::InPacket& p) { return readTableChange(p).has_value(); }},
        {"table data", tableData(), [](protocol::InPacket& p) { return readTableData(p).has_value(); }},
        {"invitation", invitation(), [](protocol::InPacket& p) { return readInvitation(p).has_value(); }},
        {"quick pick", quickPick(), [](protocol::InPacket& p) { return readQuickPick(p).has_value(); }},
    };
    for (const CutCase& c : cases) {
        protocol::InPacket whole = packetOf(c.whole);
        // The uncut frame must be readable first, otherwise the failures below would prove nothing
        // about the cuts.
        EXPECT_TRUE(c.reads(whole)) << c.name;
        // The length is signed, so the loop can pass 0 and end. The bets frame has 1 + 4 + 4 = 9
        // bytes and is tried with 8 down to 0, where only the code is left.
        for (qsizetype length = c.whole.size() - 1; length >= 0; --length) {
            // Reading uses up a packet, so each cut needs a new one.
            protocol::InPacket cut = packetOf(c.whole.left(length));
            EXPECT_FALSE(c.reads(cut)) << c.name << " cut to " << length;
        }
    }
}

TEST(WaitRoomFrames, ANegativeCountGivesNothing)
{
    // The expected result is no value, which differs from the empty list that a count of 0 stands
    // for.
    protocol::InPacket roomsIn = packetOf(wire::byte(-1));
    EXPECT_FALSE(readRooms(roomsIn));
    protocol::InPacket bets = packetOf(wire::byte(-2));
    EXPECT_FALSE(readBetAmounts(bets));
    protocol::InPacket tables = packetOf(wire::int32(-1));
    EXPECT_FALSE(readTables(tables));
    // The path comes before the player count, so a short one is needed here to reach the negative
    // number.
    protocol::InPacket players = packetOf(wire::ascii("p") + wire::byte(-1));
    EXPECT_FALSE(readTableData(players));
}

} // namespace
} // namespace games::boards::test
