// The join's readers of table replies, fed bytes written apart from the client's writer: which
// zone rows a player can sit at, a table's "maxBet", and that each reads its reply to the end.
#include "core/protocol/in_packet.h"
#include "core/protocol/protocol_error.h"
#include "lobby/tablelist/zone_tables.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lobby::tablelist::test {
namespace {

using namespace testsupport::wire;

// A received frame: two code bytes, then the fields.
protocol::InPacket frame(const QByteArray& fields)
{
    // The readers are called directly, with no dispatch by code, so two zero bytes can stand in
    // the code's place.
    return protocol::InPacket(QByteArray(2, '\0') + fields);
}

// `skip` defaults to 0, so only the cases about the skip mark have to name it.
struct Row {
    int number;
    int level;
    int seated;
    int skip = 0;
};

// Writes a 32-bit count, then for each row the 16-bit number, name, type, level, seats taken,
// player flag and skip mark. The player flag follows from `seated`, so -3 gives 0.
QByteArray zoneRows(const std::vector<Row>& rows)
{
    QByteArray out = int32(qint32(rows.size()));
    for (const Row& r : rows)
        out += int16(r.number) + str(QStringLiteral("Bàn %1").arg(r.number)) + byte(2) + byte(r.level)
               + byte(r.seated) + byte(r.seated > 0 ? 1 : 0) + byte(r.skip);
    return out;
}

// Level 1 stands for the amount 500, and with a capacity of 4 a table is free with 0 to 3 seated.
const std::vector<std::int32_t> kAmounts{100, 500, 1000};
constexpr int kLevel = 1;
constexpr int kCapacity = 4;

struct FreeCase {
    const char* name;
    QByteArray reply;
    std::optional<std::vector<std::int32_t>> tableIds; // nothing: the count could not be
};

// In "rows_kept_in_order", table 9 has one player and is kept, 3 is full, 4 is of level 0, and 5
// is empty and kept, which gives {9, 5}. Only a skip mark of 1 hides a table; 2 does not.
TEST(ZoneTables, FreeTablesAreThoseOfTheLevelWithASeat)
{
    const FreeCase cases[] = {
        {"one_free_table", zoneRows({{7, kLevel, 3}}), std::vector<std::int32_t>{7}},
        {"an_empty_zone", zoneRows({}), std::vector<std::int32_t>{}},
        {"a_full_table", zoneRows({{7, kLevel, kCapacity}}), std::vector<std::int32_t>{}},
        {"a_negative_seat_count", zoneRows({{7, kLevel, -3}}), std::vector<std::int32_t>{}},
        {"another_level", zoneRows({{7, kLevel + 1, 0}}), std::vector<std::int32_t>{}},
        {"skip_mark_one", zoneRows({{7, kLevel, 0, 1}}), std::vector<std::int32_t>{}},
        {"skip_mark_two_is_no_skip", zoneRows({{7, kLevel, 0, 2}}), std::vector<std::int32_t>{7}},
        {"table_number_read_unsigned", zoneRows({{-1, kLevel, 1}}), std::vector<std::int32_t>{65535}},
        {"rows_kept_in_order", zoneRows({{9, kLevel, 1}, {3, kLevel, 4}, {4, 0, 0}, {5, kLevel, 0}}),
         std::vector<std::int32_t>{9, 5}},
        {"a_negative_count", int32(-1), std::nullopt},
    };
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        protocol::InPacket reply = frame(c.reply);
        const std::optional<std::vector<TableEntry>> free = readFreeTables(reply, kLevel, kCapacity, kAmounts);
        ASSERT_EQ(free.has_value(), c.tableIds.has_value());
        // Must hold for refused counts and skipped rows as well: a row that is not wanted still
        // has to be read through.
        EXPECT_EQ(reply.Remaining(), 0);
        if (!free)
            continue;
        std::vector<std::int32_t> ids;
        for (const TableEntry& table : *free) {
            ids.push_back(table.tableId);
            EXPECT_EQ(table.betAmount, kAmounts[kLevel]);
            EXPECT_EQ(table.tableType, 2);
            // The name was written from the signed number, so the id is turned back: 65535 becomes
            // -1 and matches "Bàn -1".
            EXPECT_EQ(table.tableName, QStringLiteral("Bàn %1").arg(qint16(table.tableId)));
            EXPECT_EQ(table.hasPlayerFlag, table.slotCount > 0);
        }
        EXPECT_EQ(ids, *c.tableIds);
    }
}

// kAmounts has indices 0 to 2. The row matches the asked level 3 and has nobody seated, so only
// the missing amount rules it out. The result is an empty list, not nothing.
TEST(ZoneTables, ALevelOutsideTheReceivedOnesHasNoFreeTable)
{
    protocol::InPacket reply = frame(zoneRows({{7, 3, 0}}));
    const auto free = readFreeTables(reply, 3, kCapacity, kAmounts);
    ASSERT_TRUE(free);
    EXPECT_TRUE(free->empty());
}

// Only the skip mark of the second row is missing. The complete first row must not come back as a
// partial result.
TEST(ZoneTables, ACutZoneListThrows)
{
    const QByteArray whole = zoneRows({{7, kLevel, 1}, {8, kLevel, 1}});
    protocol::InPacket reply = frame(whole.left(whole.size() - 1));
    EXPECT_THROW(readFreeTables(reply, kLevel, kCapacity, kAmounts), protocol::ProtocolError);
}

// "GET_TABLE_DATA": a place path, the players, the attributes, two bytes.
QByteArray tableData(int players, const QByteArray& attributes, int attributeCount)
{
    // `attributeCount` is not taken from `attributes`, so the caller has to keep the two in step.
    QByteArray out = ascii("Lobby.1.0.7") + byte(players);
    for (int i = 0; i < players; ++i)
        out += int64(40 + i) + ascii("vua_bai") + ascii("") + int16(3) + int64(1000) + int64(0) + int64(0) + byte(0);
    return out + byte(attributeCount) + attributes + byte(0) + byte(0);
}

QByteArray attribute(const QByteArray& name, const QString& value)
{
    return ascii(name) + str(value);
}

// An empty `maxBet` means a count could not be right; 0 means the reply was read but gave no
// usable bet.
struct MaxBetCase {
    const char* name;
    QByteArray reply;
    std::optional<std::int32_t> maxBet;
};

// A bet that is missing, negative or not a number reads as 0, while a negative count gives
// nothing. The case with two players shows that each player's fields must be read at their full
// width, or the attributes after them would be misread.
TEST(ZoneTables, TheTableDataGivesItsMaxBet)
{
    const MaxBetCase cases[] = {
        {"no_attributes", tableData(1, {}, 0), 0},
        {"max_bet", tableData(1, attribute("maxBet", QStringLiteral("500")), 1), 500},
        {"after_two_players_and_another_attribute",
         tableData(2, attribute("formattedName", QStringLiteral("x")) + attribute("maxBet", QStringLiteral("50")), 2),
         50},
        {"no_players", tableData(0, attribute("maxBet", QStringLiteral("10")), 1), 10},
        {"not_a_number", tableData(1, attribute("maxBet", QStringLiteral("năm trăm")), 1), 0},
        {"negative", tableData(1, attribute("maxBet", QStringLiteral("-5")), 1), 0},
        {"a_negative_player_count", ascii("Lobby.1.0.7") + byte(-1), std::nullopt},
        {"a_negative_attribute_count", ascii("Lobby.1.0.7") + byte(0) + byte(-2), std::nullopt},
    };
    for (const MaxBetCase& c : cases) {
        SCOPED_TRACE(c.name);
        protocol::InPacket reply = frame(c.reply);
        EXPECT_EQ(readTableMaxBet(reply), c.maxBet);
        EXPECT_EQ(reply.Remaining(), 0);
    }
}

// The cut takes the last of the two closing bytes, well after "maxBet". The reader must still
// throw, so it may not stop once it has the bet.
TEST(ZoneTables, ACutTableDataThrows)
{
    const QByteArray whole = tableData(1, attribute("maxBet", QStringLiteral("500")), 1);
    protocol::InPacket reply = frame(whole.left(whole.size() - 1));
    EXPECT_THROW(readTableMaxBet(reply), protocol::ProtocolError);
}

} // namespace
} // namespace lobby::tablelist::test
