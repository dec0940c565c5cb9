// The one reader of "LIST_ZONE_PLAYER": each player's name, chips and avatar, read whole.
#include "core/protocol/in_packet.h"
#include "core/protocol/protocol_error.h"
#include "entry/chat/zone_players.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

namespace wire = testsupport::wire;

// Builds one record in wire order. The caller sets only the name, chips, avatar text and avatar
// number; the other fields are fixed filler the reader must step over at the right width.
QByteArray player(const QByteArray& name, qint64 chips, const QByteArray& avatar, int number)
{
    return wire::int64(7) + wire::ascii(name) + wire::byte(1) + wire::int64(chips) + wire::int64(1) + wire::int64(2)
           + wire::int16(3) + wire::ascii(avatar) + wire::int16(number);
}

TEST(ZonePlayers, ReadEachPlayersNameChipsAndAvatar)
{
    // Two records in a row show that the first is consumed exactly. 5000000000 does not fit in 32
    // bits, and the second player has an empty avatar text but a number.
    protocol::InPacket in(wire::int16(605) + wire::int16(2) + player("be_na", 5000000000LL, "fake3", 3)
                          + player("anh_ba", 9, "", 12));
    const auto players = readZonePlayerRecords(in);
    ASSERT_TRUE(players);
    ASSERT_EQ(players->size(), 2u);
    EXPECT_EQ(players->at(0).name, QStringLiteral("be_na"));
    EXPECT_EQ(players->at(0).chips, 5000000000LL);
    EXPECT_EQ(players->at(0).avatarText, QStringLiteral("fake3"));
    EXPECT_EQ(players->at(1).avatarNumber, 12);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(ZonePlayers, TheNamesAloneAndANegativeCount)
{
    protocol::InPacket in(wire::int16(605) + wire::int16(1) + player("be_na", 1, "", 0));
    EXPECT_EQ(readZonePlayers(in), QStringList{QStringLiteral("be_na")});
    // A count of -1 gives an empty result and no exception, unlike a packet that ends too early.
    protocol::InPacket negative(wire::int16(605) + wire::int16(-1));
    EXPECT_FALSE(readZonePlayerRecords(negative));
}

TEST(ZonePlayers, AReplyCutShortThrows)
{
    const QByteArray whole = wire::int16(605) + wire::int16(1) + player("be_na", 1, "x", 0);
    // Tries every shorter length down to 4 bytes, which is the two leading int16 values. There the
    // count still promises one player but no record follows.
    for (qsizetype length = whole.size() - 1; length >= 4; --length) {
        protocol::InPacket cut(whole.left(length));
        EXPECT_THROW(readZonePlayerRecords(cut), protocol::ProtocolError) << length;
    }
}

} // namespace
} // namespace entry::test
