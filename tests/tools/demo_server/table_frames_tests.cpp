// The card tables' frames: each writer's output read back, the client's codes, and bodies that
// are short or too long refused.
#include "tools/demo_server/table/table_frames.h"

#include "core/protocol/command_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace demo::frames {
namespace {

// Sample tables, turns and plays go through the frame writers and come back through the matching
// readers, and the two ends are compared. A frame here is a two-byte command code followed by its
// body. The snapshot tests work on bare fields with no code in front, while the push test takes
// whole frames and splits them with codeIn and bodyOf. The last test feeds hand-written bodies
// straight to the readers, which answer a bad body with an empty optional.
QByteArray bodyOf(const QByteArray& frame)
{
    return frame.mid(2);
}

// The code is read high byte first, so the bytes 02 0b give 0x020b, or 523. The quint8 casts keep
// a byte above 0x7f from being sign-extended into the upper bits. The frame must hold at least two
// bytes, which the caller asserts first.
quint16 codeIn(const QByteArray& frame)
{
    return quint16((quint8(frame[0]) << 8) | quint8(frame[1]));
}

// The flag switches the turn, the state and the board together, so the two samples cover a table
// at rest (turn slot -1, zero times, empty board) and one in the middle of a match. The states,
// seats and slot values are the same in both.
TableSnapshot sampleSnapshot(bool playing)
{
    TableSnapshot s;
    s.states = {{2, "turn", 2, {{0, "fire", QStringLiteral("Đánh"), false, true}, {1, "pass", QStringLiteral("Bỏ lượt"), true, false}}},
                {3, "wait", 2, {}}};
    s.stateListTail = 0;
    s.mySlot = 2;
    s.playing = playing;
    s.seats = {{0, 2001, "be_na", 0, "2", false, 5000000, 0, 0, 0, true},
               {2, 1001, "demo", 7, "1", true, 1250000, 99, 3, 1, false}};
    s.turnSlot = playing ? 0 : -1;
    s.turnLength = playing ? 20 : 0;
    s.turnGone = playing ? 4 : 0;
    s.stateId = playing ? 3 : 0;
    // The negative value shows that the sign survives the trip.
    s.slotValues = {{0, 12}, {2, -5}};
    // The three entries differ in shape: one lists its card ids, one has no ids and only the
    // number 13, and one stands under slot -1.
    if (playing)
        s.board = {{2, {{1, true, {2, 15, 40}, 0}}}, {0, {{0, false, {}, 13}}}, {-1, {{1, true, {7}, 0}}}};
    return s;
}

TEST(TableFrames, TheSnapshotReadsBackWhileAMatchRunsAndWhileNot)
{
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "waiting");
        const TableSnapshot s = sampleSnapshot(playing);
        const QByteArray fields = snapshotFields(s);
        const auto back = readSnapshot(fields);
        ASSERT_TRUE(back.has_value());
        // The whole struct is compared, so a field that is written but not read back, or read in
        // the wrong order, fails here.
        EXPECT_EQ(*back, s);
        // Every cut short, and one byte too many, is refused.
        for (qsizetype n = 0; n < fields.size(); ++n)
            ASSERT_FALSE(readSnapshot(fields.left(n)).has_value()) << n;
        EXPECT_FALSE(readSnapshot(fields + '\0').has_value());
    }
}

TEST(TableFrames, TheSnapshotSeatEntryHasItsElevenFieldsInOrder)
{
    TableSnapshot s;
    // The fields hold distinct values where they could be confused: 1, 2, 3 and 4 expose two
    // swapped neighbours, and 0x0102030405060708 exposes a wrong byte order.
    s.seats = {{3, 0x0102030405060708, "ab", 0x0a0b, "z", true, 1, 2, 3, 4, true}};
    const QByteArray fields = snapshotFields(s);
    // no states, the tail byte, my slot, playing, one seat:
    const QByteArray seat = fields.mid(5, 1 + 8 + 3 + 2 + 2 + 1 + 8 + 8 + 8 + 1 + 1);
    // The entry is 43 bytes long. Texts carry their length in front, so "ab" is 02 61 62 and "z"
    // is 01 7a, and numbers have their high byte first.
    const QByteArray expected = QByteArray::fromHex("03"
                                                    "0102030405060708"
                                                    "026162"
                                                    "0a0b"
                                                    "017a"
                                                    "01"
                                                    "0000000000000001"
                                                    "0000000000000002"
                                                    "0000000000000003"
                                                    "04"
                                                    "01");
    EXPECT_EQ(seat.toHex(), expected.toHex());
}

// Each push frame: its command's code from the client's table, and its body read back.
struct PushCase {
    const char* command;
    QByteArray frame;
    // The readers return optionals, and an empty optional never equals a sample, so a refused body
    // gives false here instead of a crash.
    std::function<bool(const QByteArray& body)> readsBack;
};

TEST(TableFrames, PushesCarryTheClientsCodesAndReadBack)
{
    const SeatEntry seat{1, 77, "khach", 3, "4", true, 900, 8, 6, 2, true};
    const SetTurn turn{-2, 10, 0};
    const StartMatch start{{{1, 5}}, {{1, {{1, true, {0, 51}, 0}}}, {3, {{0, false, {}, 13}}}}};
    const Move move{{9, 22, 35}, 3};
    const std::vector<SlotResult> results{{0, 1, 2000}, {1, 4, -2000}};
    const ShownCards shown{2, {4, 5}};
    const PlayerAttr attr{1, "quad_pair", "", 2};
    const BalanceChange balance{-1, 1251000, 0};
    // The lambdas hold the samples above by reference, so those must stay alive as long as this
    // array is used.
    const PushCase cases[] = {
        {"SLOT_IN_TABLE_CHANGED", slotChangedFrame(seat), [&](const QByteArray& b) { return readSlotChanged(b) == seat; }},
        {"SET_TURN", setTurnFrame(turn), [&](const QByteArray& b) { return readSetTurn(b) == turn; }},
        {"START_MATCH", startMatchFrame(start), [&](const QByteArray& b) { return readStartMatch(b) == start; }},
        {"MOVE", moveFrame(move), [&](const QByteArray& b) { return readMove(b) == move; }},
        {"GAMEOVER", gameOverFrame(results), [&](const QByteArray& b) { return readGameOver(b) == results; }},
        {"SHOW_PLAYER_CARD", showPlayerCardFrame(shown), [&](const QByteArray& b) { return readShowPlayerCard(b) == shown; }},
        {"SET_PLAYER_ATTR", playerAttrFrame(attr), [&](const QByteArray& b) { return readPlayerAttr(b) == attr; }},
        {"ENTER_STATE", enterStateFrame(2), [](const QByteArray& b) { return readEnterState(b) == 2; }},
        {"BALANCE_CHANGED", balanceChangedFrame(balance), [&](const QByteArray& b) { return readBalanceChanged(b) == balance; }},
        {"OWNER_CHANGED", ownerChangedFrame(3), [](const QByteArray& b) { return readOwnerChanged(b) == 3; }},
        {"KICK_PLAYER", kickPlayerFrame(-1, QStringLiteral("Bạn không đủ Gold")),
         [](const QByteArray& b) { return readKickPlayer(b) == std::pair(-1, QStringLiteral("Bạn không đủ Gold")); }},
        {"FIRE_CARD", fireCardFrame({5, 9}), [](const QByteArray& b) { return readFireCard(b) == std::vector<int>{5, 9}; }},
        {"FIRE_CARD", fireOneCardFrame(5), [](const QByteArray& b) { return readFireCard(b) == std::vector<int>{5}; }},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.command);
        // The expected code comes from the client's own table, so the server's lookup and the
        // written frame are both held to what the client understands.
        const int code = protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(c.command));
        EXPECT_EQ(codeOf(c.command), code);
        // codeIn reads the first two bytes without a check, so a shorter frame has to stop the
        // test here.
        ASSERT_GE(c.frame.size(), 2);
        EXPECT_EQ(codeIn(c.frame), code);
        const QByteArray body = bodyOf(c.frame);
        EXPECT_TRUE(c.readsBack(body));
        // A body cut short (one byte short of a one-card play reads as that play).
        if (body.size() > 2) {
            EXPECT_FALSE(c.readsBack(body.left(body.size() - 1)));
        }
    }
    EXPECT_EQ(clearCardsFrame(), QByteArray::fromHex("020b")); // 523, no fields
    // An unknown name gives 0 and no error, so a mistyped command shows only as a wrong code.
    EXPECT_EQ(codeOf("NO_SUCH_COMMAND"), 0);
}

TEST(TableFrames, ReadersRefuseMalformedBodies)
{
    // A negative count, a list longer than its body, a text longer than its body.
    EXPECT_FALSE(readGameOver(QByteArray::fromHex("ff")).has_value());
    // The count 0005 asks for five cards and only three bytes follow.
    EXPECT_FALSE(readMove(QByteArray::fromHex("0005010203")).has_value());
    // The text announces five bytes and only "abc" is there.
    EXPECT_FALSE(readPlayerAttr(QByteArray::fromHex("0105616263")).has_value());
    EXPECT_FALSE(readFireCard(QByteArray()).has_value());
    EXPECT_FALSE(readSetTurn(QByteArray::fromHex("0000140000ff")).has_value());
    // A count of zero is a valid body holding no cards, unlike the empty body above, which lacks
    // even the count.
    const auto noCards = readFireCard(QByteArray::fromHex("0000"));
    ASSERT_TRUE(noCards.has_value());
    EXPECT_TRUE(noCards->empty());
}

} // namespace
} // namespace demo::frames
