// The command table against the server's numbering, and the key rule for handler tables.
#include "core/protocol/command_key.h"
#include "core/protocol/command_list.h"
#include "core/protocol/command_table.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "tests/core/protocol/byte_helpers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace protocol {
namespace {

using test::Bytes;

// A set drops duplicates, so a set as large as the list proves that no code, name or key occurs
// twice. A new command changes these totals and the counts per hundred in the next test.
TEST(CommandTableTest, Holds254UniqueCommandsFrom300To1125)
{
    const CommandTable& table = CommandTable::GetInstance();
    EXPECT_EQ(table.Size(), 254);
    ASSERT_EQ(CommandList().size(), 254u);
    QSet<int> codes;
    QSet<QString> names;
    QSet<QString> keys;
    const QRegularExpression namePattern(QStringLiteral("^[A-Z0-9_.]+$"));
    for (const CommandEntry& entry : CommandList()) {
        const QString name = QString::fromLatin1(entry.name);
        EXPECT_GE(entry.code, 300) << entry.name;
        EXPECT_LE(entry.code, 1125) << entry.name;
        EXPECT_TRUE(namePattern.match(name).hasMatch()) << entry.name;
        codes.insert(entry.code);
        names.insert(name);
        // A key is the code's high and low byte in decimal with nothing between them, so distant
        // codes can share one: 268 (1, 12) and 2818 (11, 2) both give "112". From 300 to 1125 the
        // high byte is a single digit, 1 to 4, which keeps the keys apart.
        keys.insert(CommandKeyOfCode(entry.code));
    }
    EXPECT_EQ(codes.size(), 254);
    EXPECT_EQ(names.size(), 254);
    EXPECT_EQ(keys.size(), 254) << "every command needs its own handler key";
}

TEST(CommandTableTest, CommandsPerHundredAsTheServerNumbersThem)
{
    // Integer division picks the group (1125 / 100 is 11) and operator[] starts a new group at
    // zero. A hundred without commands gets no entry, so the comparison also fails when a group
    // appears or vanishes.
    std::map<int, int> perHundred;
    for (const CommandEntry& entry : CommandList())
        ++perHundred[entry.code / 100];
    const std::map<int, int> expected = {{3, 32}, {4, 27}, {5, 40}, {6, 7}, {7, 10},
                                         {8, 30}, {9, 47}, {10, 38}, {11, 23}};
    EXPECT_EQ(perHundred, expected);
}

TEST(CommandTableTest, NamesCodesAndKeysAgree)
{
    // The keys can be worked out by hand: 574 is 2 * 256 + 62, hence "262", and 1054 is 4 * 256 +
    // 30, hence "430".
    const struct { const char* name; int code; const char* key; } cases[] = {
        {"PONG", 300, "144"},
        {"PING", 301, "145"},
        {"TRANSFER", 317, "161"},
        {"GET_SC_RECHARGE_DATA_EX", 360, "1104"},
        {"ENTER_PLACE", 401, "1145"},
        {"GET_TABLE_DATA_EX", 433, "1177"},
        {"BET", 501, "1245"},
        {"BUY_GATE", 574, "262"},
        {"LOGIN_EX", 601, "289"},
        {"PM.SUBS", 744, "2232"},
        {"GAME.EXIT", 893, "3125"},
        {"TAIXIU.BET", 908, "3140"},
        {"ACTIVE_BUTTON.SHOW", 993, "3225"},
        {"XENGFULL.START", 1001, "3233"},
        {"PIGS.COMPLETED", 1054, "430"},
        {"69C.GET_INFO", 1116, "492"},
        {"APP.MAINTAIN", 1125, "4101"},
    };
    const CommandTable& table = CommandTable::GetInstance();
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(table.CodeOf(name), c.code) << c.name;
        EXPECT_EQ(table.CodeOfName(name), QString::number(c.code)) << c.name;
        EXPECT_EQ(table.FindCode(name), c.code) << c.name;
        EXPECT_EQ(table.NameOfCode(c.code), name) << c.name;
        EXPECT_EQ(CommandKeyOfCode(c.code), QString::fromLatin1(c.key)) << c.name;
        // The key read from a frame's bytes has to equal the one computed from the code, or the
        // two could not be used for the same handler table.
        EXPECT_EQ(CommandKey(OutPacket::HeaderOnly(name)), QString::fromLatin1(c.key)) << c.name;
    }
}

TEST(CommandTableTest, EveryEntryBuildsItsOwnHeader)
{
    const CommandTable& table = CommandTable::GetInstance();
    for (const CommandEntry& entry : CommandList()) {
        const QString name = QString::fromLatin1(entry.name);
        const QByteArray header = OutPacket::HeaderOnly(name);
        EXPECT_EQ(header, Bytes({entry.code >> 8, entry.code & 0xFF})) << entry.name;
        EXPECT_EQ(CommandKey(header), CommandKeyOfCode(entry.code)) << entry.name;
        EXPECT_EQ(table.NameOfCode(entry.code), name) << entry.name;
    }
}

TEST(CommandTableTest, LookupsAreExact)
{
    const CommandTable& table = CommandTable::GetInstance();
    // Case, surrounding spaces and the separator all count: TAIXIU.BET is in the table, TAIXIU_BET
    // is not. FindCode answers a miss with an empty optional, the other two lookups throw.
    for (const char* name : {"pong", "Pong", " PONG", "PONG ", "", "TAIXIU_BET", "taixiu.bet"}) {
        EXPECT_FALSE(table.FindCode(QString::fromLatin1(name)).has_value()) << name;
        EXPECT_THROW(table.CodeOf(QString::fromLatin1(name)), ProtocolError) << name;
        EXPECT_THROW(table.CodeOfName(QString::fromLatin1(name)), ProtocolError) << name;
    }
    // 316, 399 and 512 lie inside the range but are unassigned. An unknown code gives an empty
    // name, not an exception.
    for (int code : {0, 299, 316, 399, 512, 1126, -1, 65536})
        EXPECT_TRUE(table.NameOfCode(code).isEmpty()) << code;
}

TEST(CommandKeyTest, KeyIsBothBytesInUnsignedDecimal)
{
    // Bytes are not padded, so 0x03 0x00 is "30", and count as unsigned. Bytes after the second do
    // not affect the key.
    const struct { QByteArray frame; const char* key; } cases[] = {
        {Bytes({0x01, 0x2C}), "144"},
        {Bytes({0x03, 0x00}), "30"},
        {Bytes({0x04, 0x65}), "4101"},
        {Bytes({0x02, 0x00, 0x99}), "20"},
        {Bytes({0x00, 0x00}), "00"},
        {Bytes({0xFF, 0x80}), "255128"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandKey(c.frame), QString::fromLatin1(c.key)) << c.key;
    // The key does not depend on the table: 512 is no command, yet it has one.
    EXPECT_EQ(CommandKeyOfCode(512), QStringLiteral("20"));
    EXPECT_THROW(CommandKey(QByteArray()), ProtocolError);
    EXPECT_THROW(CommandKey(Bytes({0x01})), ProtocolError);
}

} // namespace
} // namespace protocol
