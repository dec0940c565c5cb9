// Xóc đĩa's full state read field by field: its four sections, as the demo server writes them,
// and the same reply cut at every length, which reads as nothing.
#include "core/protocol/in_packet.h"
#include "games/table/full_state.h"
#include "games/xocdia/xocdia_frames.h"
#include "tests/games/xocdia/xocdia_table_world.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"

#include <gtest/gtest.h>

namespace games::xocdia::test {
namespace {

// Puts two leading bytes before the bare fields so that InPacket gets a complete frame. The frame
// from startMatchFrame is passed to InPacket as it is, so cuts of that one start at length 2.
QByteArray frameOf(const QByteArray& fields)
{
    return QByteArray("\x01\xa0", 2) + fields;
}

// Adapter for readFullState, which hands its board reader the table block too; this board is read
// without it.
auto readBoard(protocol::InPacket& frame, const table::TableBlock&)
{
    return Board::read(frame);
}

// Each bet is written amount-gate and joined by semicolons, so 20000-5 is 20,000 on gate 5. The
// 0-1 entry has no amount and must vanish on reading: slot 2 sends three bets and keeps two.
const demo::xocdia::Board kBoard{{{2, QStringLiteral("5000-0;0-1;20000-5"), true}, {6, QStringLiteral("1000-3"), false}},
                                 {0, 3, 4, 1}};

QByteArray fullState()
{
    return XocDiaWorld::tableData(2, {{2, "me", 123456}, {6, "an", 900, true}}, XocDiaWorld::kBet, 12, kBoard);
}

TEST(XocDiaFrames, TheFullStateReadsItsFourSections)
{
    protocol::InPacket packet(frameOf(fullState()));
    const auto state = table::readFullState(packet, &readBoard);
    // Asserted, not expected, because the lines below dereference the optional.
    ASSERT_TRUE(state.has_value());
    // The states: the server's four, then the client's own two; the list ends with the round's.
    EXPECT_EQ(state->states.count(), 6);
    ASSERT_NE(state->states.find(XocDiaWorld::kBet), nullptr);
    EXPECT_EQ(state->states.find(XocDiaWorld::kBet)->name, QStringLiteral("bet"));
    ASSERT_EQ(state->states.find(XocDiaWorld::kBet)->actions.size(), 1u);
    EXPECT_EQ(state->states.find(XocDiaWorld::kBet)->actions[0].label, QStringLiteral("Đặt"));
    EXPECT_EQ(state->states.trailingByte(), XocDiaWorld::kBet);
    // The seats.
    EXPECT_EQ(state->block.mySlot, 2);
    ASSERT_EQ(state->block.seats.size(), 2u);
    EXPECT_EQ(state->block.seats[0].nick, QStringLiteral("me"));
    EXPECT_EQ(state->block.seats[0].balance, 123456);
    EXPECT_EQ(state->block.seats[1].slotId, 6);
    EXPECT_TRUE(state->block.seats[1].isOwner);
    EXPECT_EQ(state->block.turn.seconds, 12);
    EXPECT_EQ(state->block.stateId, XocDiaWorld::kBet);
    // The board, the empty bet left out.
    ASSERT_EQ(state->board.seats.size(), 2u);
    EXPECT_EQ(state->board.seats[0].slotId, 2);
    EXPECT_EQ(state->board.seats[0].bets, (std::vector<rules::GateBet>{{5000, 0}, {20000, 5}}));
    EXPECT_EQ(state->board.seats[1].bets, (std::vector<rules::GateBet>{{1000, 3}}));
    EXPECT_EQ(state->board.results, (std::vector<int>{0, 3, 4, 1}));
    // Nothing may be left over: a reader that stopped early could still get the fields above
    // right.
    EXPECT_EQ(packet.Remaining(), 0);
}

TEST(XocDiaFrames, AFullStateCutAtAnyLengthReadsAsNothing)
{
    // The cuts are made in the fields, before frameOf adds its two bytes, so length 0 still gives
    // a packet with its leading bytes. The loop stops one byte short of the whole reply.
    const QByteArray whole = fullState();
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        protocol::InPacket packet(frameOf(whole.left(length)));
        EXPECT_FALSE(table::readFullState(packet, &readBoard).has_value());
    }
}

TEST(XocDiaFrames, TheMatchStartCarriesTheSameBoard)
{
    const QByteArray frame = demo::xocdia::startMatchFrame(kBoard, {{2, 7}});
    protocol::InPacket packet(frame);
    const Board board = readStartMatch(packet);
    EXPECT_EQ(board.seats.size(), 2u);
    EXPECT_EQ(board.results.size(), 4u);
    // The whole frame is read directly above; the cut ones go through readWhole, which turns an
    // incomplete read into an empty optional.
    for (qsizetype length = 2; length < frame.size(); ++length) {
        SCOPED_TRACE(length);
        protocol::InPacket cut(frame.left(length));
        EXPECT_FALSE(table::readWhole("START_MATCH", cut, &readStartMatch).has_value());
    }
}

} // namespace
} // namespace games::xocdia::test
