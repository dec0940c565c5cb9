// Chắn's frames read field by field from bytes written by hand, and every one of them cut
// short anywhere reads as nothing.
#include "core/protocol/in_packet.h"
#include "games/cards/chan/chan_frames.h"
#include "games/cards/common/board_lines.h"
#include "games/table/full_state.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace games::cards::chan::test {
namespace {

namespace wire = testsupport::wire;

// Puts two leading bytes ahead of the fields. The packet takes them off before the first field is
// read, which is why the whole frames below end with nothing remaining.
QByteArray frameOf(const QByteArray& fields)
{
    // The length is given outright, so the array holds exactly these two bytes whatever their
    // values.
    return QByteArray("\x02\x11", 2) + fields;
}

// Writes a two-byte count and then one byte for each id, so {4, -1, 35} takes five bytes. An id of
// -1 fits in its single byte like the others.
QByteArray byteList(std::initializer_list<int> ids)
{
    QByteArray out = wire::int16(int(ids.size()));
    for (int id : ids)
        out += wire::byte(id);
    return out;
}

// After the cards come source slot, source line, target slot, target line and target index. The
// five values all differ, so a reader that took two of them in the wrong order would fail.
const QByteArray kMove =
    byteList({4, -1, 35}) + wire::byte(-1) + wire::byte(0) + wire::byte(2) + wire::byte(3) + wire::byte(7);
// The slot is followed by the number of pairs in a single byte, unlike the two-byte count of a
// move's cards. Here 2 announces the pairs {1, 2} and {-3, 4}, then the two titles.
const QByteArray kSpread = wire::byte(3) + wire::byte(2) + wire::byte(1) + wire::byte(2) + wire::byte(-3)
                           + wire::byte(4) + wire::str(QStringLiteral("Ù")) + wire::str(QStringLiteral("Thua"));

// One player at slot 0, no turn; then the board: slot 0 with lines 0 (two face-down), 1 and 2
// listed; the middle with line 0 listed.
QByteArray fullState()
{
    const QByteArray seat = wire::byte(0) + wire::int64(7000) + wire::ascii("me") + wire::int16(3)
                            + wire::ascii("fake4") + wire::byte(1) + wire::int64(123456) + wire::int64(50)
                            + wire::int64(9) + wire::byte(2) + wire::byte(0);
    const QByteArray head = wire::byte(0) + wire::byte(0) + wire::byte(0) + wire::byte(0) + wire::byte(1) + seat
                            + wire::byte(-1) + wire::int16(0) + wire::int16(0) + wire::byte(0) + wire::byte(0);
    // Each line has a zero byte and then a count. A count of -1 says that the ids follow as a
    // list, while 2 means two cards without any ids.
    const QByteArray board = wire::byte(2) + wire::byte(0) + wire::byte(3) + wire::byte(0) + wire::byte(2)
                             + wire::byte(0) + wire::byte(-1) + byteList({1, 2}) + wire::byte(0) + wire::byte(-1)
                             + byteList({5}) + wire::byte(-1) + wire::byte(1) + wire::byte(0) + wire::byte(-1)
                             + byteList({9});
    return head + board;
}

// Fits the board's reader to the callback that the full state's reader takes. The table block is
// ignored, so the board is read the same way whether or not it says a match is running.
auto readBoard(protocol::InPacket& p, const table::TableBlock&)
{
    return BoardLines::read(p, true);
}

TEST(ChanFrames, AMoveIsReadFieldByField)
{
    protocol::InPacket p(frameOf(kMove));
    const ChanMove m = ChanMove::read(p);
    EXPECT_EQ(m.cards, (std::vector<int>{4, -1, 35}));
    EXPECT_EQ(m.sourceSlot, -1);
    EXPECT_EQ(m.sourceLine, 0);
    EXPECT_EQ(m.targetSlot, 2);
    EXPECT_EQ(m.targetLine, 3);
    EXPECT_EQ(m.targetIndex, 7);
    // Nothing may be left over: a field read too narrow would leave bytes here.
    EXPECT_EQ(p.Remaining(), 0);
}

TEST(ChanFrames, ASpreadIsReadFieldByField)
{
    protocol::InPacket p(frameOf(kSpread));
    const Spread s = Spread::read(p);
    EXPECT_EQ(s.slotId, 3);
    EXPECT_EQ(s.pairs, (std::vector<std::pair<int, int>>{{1, 2}, {-3, 4}}));
    EXPECT_EQ(s.winTitle, QStringLiteral("Ù"));
    EXPECT_EQ(s.loseTitle, QStringLiteral("Thua"));
    EXPECT_EQ(p.Remaining(), 0);
}

TEST(ChanFrames, TheFullStateCarriesTheBoardWhetherOrNotAMatchRuns)
{
    protocol::InPacket p(frameOf(fullState()));
    const auto state = table::readFullState(p, &readBoard);
    ASSERT_TRUE(state.has_value());
    // The board below is filled although no match runs, so its reading must not hang on this flag.
    EXPECT_FALSE(state->block.playing);
    ASSERT_EQ(state->board.blocks.size(), 2u);
    const BoardLines::Slot& mine = state->board.blocks[0];
    EXPECT_EQ(mine.slotId, 0);
    ASSERT_EQ(mine.lines.size(), 3u);
    // This line came as a bare count of two, so it holds no ids to compare.
    EXPECT_FALSE(mine.lines[0].isList());
    EXPECT_EQ(mine.lines[1].cards, (std::vector<int>{1, 2}));
    EXPECT_EQ(mine.lines[2].cards, (std::vector<int>{5}));
    EXPECT_EQ(state->board.blocks[1].slotId, -1);
    EXPECT_EQ(state->board.blocks[1].lines[0].cards, (std::vector<int>{9}));
    EXPECT_EQ(p.Remaining(), 0);
}

TEST(ChanFrames, ABoardOfNoSlotsReadsOneByte)
{
    // The 42 after the zero count belongs to nobody; it must still be unread afterwards.
    protocol::InPacket p(frameOf(wire::byte(0) + wire::byte(42)));
    EXPECT_TRUE(BoardLines::read(p, true).blocks.empty());
    EXPECT_EQ(p.Remaining(), 1);
}

TEST(ChanFrames, EveryFrameCutShortAnywhereReadsAsNothing)
{
    const struct {
        const char* name;
        QByteArray whole;
        std::function<bool(protocol::InPacket&)> reads;
    } cases[] = {
        {"MOVE", kMove, [](protocol::InPacket& p) { return table::readWhole("MOVE", p, &ChanMove::read).has_value(); }},
        {"SPREAD", kSpread,
         [](protocol::InPacket& p) { return table::readWhole("SPREAD", p, &Spread::read).has_value(); }},
        {"GET_TABLE_DATA_EX", fullState(),
         [](protocol::InPacket& p) { return table::readFullState(p, &readBoard).has_value(); }},
    };
    for (const auto& c : cases) {
        // Starts with no fields at all and stops one byte short of the whole. The ten bytes of the
        // move are cut to 0 up to 9.
        for (qsizetype length = 0; length < c.whole.size(); ++length) {
            SCOPED_TRACE(std::string(c.name) + " cut to " + std::to_string(length));
            // Only the fields are cut, as the two leading bytes are added afterwards.
            protocol::InPacket p(frameOf(c.whole.left(length)));
            EXPECT_FALSE(c.reads(p));
        }
        // The whole frame must read. Without this a reader that refused everything would pass the
        // loop above.
        protocol::InPacket p(frameOf(c.whole));
        EXPECT_TRUE(c.reads(p)) << c.name;
    }
}

} // namespace
} // namespace games::cards::chan::test
