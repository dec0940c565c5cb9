// The full state's reader: the states, the snapshot and the slot values come first, then the
// game's own board, read knowing the snapshot; a reply cut short anywhere reads as nothing.
#include "core/protocol/in_packet.h"
#include "games/table/full_state.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace games::table::test {
namespace {

namespace wire = testsupport::wire;

QByteArray frameOf(const QByteArray& fields)
{
    return QByteArray("\x01\xa0", 2) + fields;
}

QByteArray seatEntry(int slot, const QByteArray& nick)
{
    return wire::byte(slot) + wire::int64(7000 + slot) + wire::ascii(nick) + wire::int16(3) + wire::ascii("fake4")
           + wire::byte(1) + wire::int64(123456) + wire::int64(50) + wire::int64(9) + wire::byte(2) + wire::byte(0);
}

// No state of the server's own, the player in slot 1 of two, then two slot values and a board of
// one number.
QByteArray fullState(bool playing)
{
    return wire::byte(0) + wire::byte(0) + wire::byte(1) + wire::byte(playing ? 1 : 0) + wire::byte(2)
           + seatEntry(0, "an") + seatEntry(1, "me") + wire::byte(0) + wire::int16(20) + wire::int16(5)
           + wire::byte(7) + wire::byte(2) + wire::byte(0) + wire::int32(5) + wire::byte(1) + wire::int32(6)
           + wire::int32(42);
}

auto readBoard(protocol::InPacket& frame, const TableBlock& block)
{
    return std::pair(block.playing, frame.ReadInt());
}

TEST(FullState, TheBoardIsReadLastKnowingTheSnapshot)
{
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "waiting");
        protocol::InPacket packet(frameOf(fullState(playing)));
        const auto state = readFullState(packet, &readBoard);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->block.mySlot, 1);
        EXPECT_EQ(state->block.seats.size(), 2u);
        EXPECT_EQ(state->block.stateId, 7);
        EXPECT_EQ(state->states.count(), 2);
        EXPECT_EQ(state->board, std::pair(playing, 42));
        EXPECT_EQ(packet.Remaining(), 0);
    }
}

TEST(FullState, AReplyCutShortAnywhereReadsAsNothing)
{
    const QByteArray whole = fullState(true);
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length));
        protocol::InPacket packet(frameOf(whole.left(length)));
        EXPECT_FALSE(readFullState(packet, &readBoard).has_value());
    }
}

} // namespace
} // namespace games::table::test
