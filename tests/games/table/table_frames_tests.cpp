// The readers of the shared table commands: a whole frame gives its value, and every frame cut
// short of it gives nothing, so a handler that reads first changes nothing for a bad frame.
#include "core/protocol/in_packet.h"
#include "games/table/table_frames.h"
#include "games/table/table_states.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <functional>

namespace games::table::test {
namespace {

namespace wire = testsupport::wire;

// Puts two leading bytes before the fields. The cuts below are made in the fields, so these two
// are present in every frame.
QByteArray frameOf(const QByteArray& fields)
{
    return QByteArray("\x01\xa0", 2) + fields;
}

// Writes the fields in the order SeatRecord::read() takes them. The user id is 7000 plus the slot,
// so slot 2 gives 7002, and most numbers differ from each other, so that a reader taking fields in
// the wrong order fails the check.
QByteArray seatEntry(int slot, const QByteArray& nick, bool owner)
{
    return wire::byte(slot) + wire::int64(7000 + slot) + wire::ascii(nick) + wire::int16(3) + wire::ascii("fake4")
           + wire::byte(1) + wire::int64(123456) + wire::int64(50) + wire::int64(9) + wire::byte(2)
           + wire::byte(owner ? 1 : 0);
}

// The returned bool says whether the values are right. A frame that is too short shows up
// differently, as an empty result from readWhole(), so the two failures cannot be confused.
struct ReaderCase {
    const char* name;
    QByteArray fields;
    std::function<bool(protocol::InPacket&)> readAndCheck; // reads and checks the whole value
};

// One list serves both the whole-frame and the cut-frame test, so a reader added here gets both
// checks. It is built on the first call and kept, which makes the returned reference valid for the
// rest of the run.
const std::vector<ReaderCase>& cases()
{
    static const std::vector<ReaderCase> all{
        {"snapshot seat entry", seatEntry(2, "an", true),
         [](protocol::InPacket& p) {
             const SeatRecord r = SeatRecord::read(p);
             return r.slotId == 2 && r.userId == 7002 && r.nick == u"an" && r.extraShort == 3 && r.avatar == u"fake4"
                    && r.extraFlag && r.balance == 123456 && r.manBalance == 50 && r.extraAmount == 9
                    && r.extraByte == 2 && r.isOwner;
         }},
        {"SLOT_IN_TABLE_CHANGED",
         wire::ascii("binh") + wire::byte(3) + wire::int64(-5) + wire::int64(8) + wire::byte(1) + wire::int16(4)
             + wire::ascii("fake2") + wire::byte(1) + wire::byte(1) + wire::int64(99) + wire::int64(77),
         [](protocol::InPacket& p) {
             // This fills the same record from another field order: the nick comes first, the user
             // id and manBalance last. The two readers are not interchangeable.
             const SeatRecord r = SeatRecord::readChange(p);
             return r.nick == u"binh" && r.slotId == 3 && r.balance == -5 && r.extraAmount == 8 && r.extraByte == 1
                    && r.extraShort == 4 && r.avatar == u"fake2" && r.extraFlag && r.isOwner && r.userId == 99
                    && r.manBalance == 77;
         }},
        {"table block",
         wire::byte(1) + wire::byte(1) + wire::byte(2) + seatEntry(0, "an", false) + seatEntry(1, "me", true)
             + wire::byte(0) + wire::int16(20) + wire::int16(5) + wire::byte(7),
         [](protocol::InPacket& p) {
             // The count of 2 decides how many seat entries are read before the turn's slot,
             // seconds and elapsed time (0, 20, 5) and the state id. A seat entry read one byte
             // short or long would shift all of these.
             const TableBlock b = TableBlock::read(p);
             return b.mySlot == 1 && b.playing && b.seats.size() == 2 && b.seats[1].nick == u"me"
                    && b.turn.slotId == 0 && b.turn.seconds == 20 && b.turn.elapsed == 5 && b.stateId == 7;
         }},
        {"SET_TURN", wire::byte(-2) + wire::int16(10) + wire::int16(0),
         [](protocol::InPacket& p) {
             // The slot byte carries -2, which is no seat at the table, and the reader must give
             // kCountdownSlot for it.
             const SetTurn t = SetTurn::read(p);
             return t.slotId == SetTurn::kCountdownSlot && t.seconds == 10 && t.elapsed == 0;
         }},
        {"START_MATCH's slot values", wire::byte(2) + wire::byte(0) + wire::int32(5) + wire::byte(1) + wire::int32(6),
         [](protocol::InPacket& p) {
             // Nothing is returned to compare, so what counts is how far it reads: a count, then a
             // byte and an int32 for each slot. The checks on the remaining bytes and on cut
             // frames do the real testing.
             skipSlotValues(p);
             return true;
         }},
        {"GAMEOVER",
         wire::byte(2) + wire::byte(0) + wire::byte(1) + wire::int64(3000) + wire::byte(1) + wire::byte(4)
             + wire::int64(-3000),
         [](protocol::InPacket& p) {
             // Money is signed: the second entry's -3000 is a loss and must come back negative.
             const GameOver g = GameOver::read(p);
             return g.entries.size() == 2 && g.entries[0].grade == 1 && g.entries[0].money == 3000
                    && g.entries[1].slotId == 1 && g.entries[1].money == -3000;
         }},
        {"ENTER_STATE", wire::byte(5), [](protocol::InPacket& p) { return EnterState::read(p).stateId == 5; }},
        {"KICK_PLAYER", wire::byte(2) + wire::str(QStringLiteral("Bạn bị mời ra")),
         [](protocol::InPacket& p) {
             const KickPlayer k = KickPlayer::read(p);
             return k.status == KickPlayer::kPutOut && k.content == QStringLiteral("Bạn bị mời ra");
         }},
        {"OWNER_CHANGED", wire::byte(3), [](protocol::InPacket& p) { return OwnerChanged::read(p).slotId == 3; }},
        {"state list",
         wire::byte(1) + wire::byte(4) + wire::ascii("turn") + wire::byte(2) + wire::byte(1) + wire::byte(0)
             + wire::ascii("fire") + wire::str(QStringLiteral("Đánh")) + wire::byte(1) + wire::byte(0) + wire::byte(9),
         [](protocol::InPacket& p) {
             const StateList s = StateList::read(p);
             const TableState* turn = s.find(4);
             // One state is sent and three are counted, because the client's own two are added.
             // The action has two flag bytes, 1 and 0, so flagA being true shows that it is the
             // first of them.
             return s.count() == 3 && turn && turn->name == u"turn" && turn->mode == 2 && turn->actions.size() == 1
                    && turn->actions[0].label == QStringLiteral("Đánh") && turn->actions[0].flagA
                    && s.trailingByte() == 9;
         }},
    };
    return all;
}

TEST(TableFrames, AWholeFrameReadsToTheEnd)
{
    for (const ReaderCase& c : cases()) {
        SCOPED_TRACE(c.name);
        protocol::InPacket packet(frameOf(c.fields));
        const auto ok = readWhole(c.name, packet, c.readAndCheck);
        // Must hold before the result is dereferenced: the outer value says that the read
        // succeeded, the inner one that the fields were right.
        ASSERT_TRUE(ok.has_value());
        EXPECT_TRUE(*ok);
        // Bytes left over would mean that the reader knows fewer fields than the frame has.
        EXPECT_EQ(packet.Remaining(), 0);
    }
}

TEST(TableFrames, EveryCutShortFrameReadsAsNothing)
{
    for (const ReaderCase& c : cases()) {
        // Runs from no fields at all to one byte short of the whole, so a cut falls inside strings
        // and numbers as well as between fields.
        for (qsizetype length = 0; length < c.fields.size(); ++length) {
            SCOPED_TRACE(std::string(c.name) + " cut to " + std::to_string(length));
            // Reading uses a packet up, so a new one is built for each length.
            protocol::InPacket packet(frameOf(c.fields.left(length)));
            EXPECT_FALSE(readWhole(c.name, packet, c.readAndCheck).has_value());
        }
    }
}

TEST(TableStates, TheClientsOwnStatesComeWithEveryList)
{
    // No states are sent, just a count of zero and the trailing byte, so both states found here
    // come from the list itself.
    protocol::InPacket empty(frameOf(wire::byte(0) + wire::byte(0)));
    const StateList list = StateList::read(empty);
    ASSERT_EQ(list.count(), 2);
    ASSERT_TRUE(list.find(StateList::kWaitStart));
    EXPECT_EQ(list.find(StateList::kWaitStart)->name, u"waitStart");
    ASSERT_EQ(list.find(StateList::kWaitStart)->actions.size(), 1u);
    EXPECT_EQ(list.find(StateList::kWaitStart)->actions[0].label, QStringLiteral("Bắt đầu"));
    EXPECT_EQ(list.find(StateList::kViewTable)->name, u"viewTable");
    // An unknown id gives null and no default state, so callers have to check before using the
    // result.
    EXPECT_EQ(list.find(2), nullptr);
}

TEST(TableStates, ARepeatedIdOrNameIsLeftOutAndTheRestKept)
{
    auto state = [](int id, const QByteArray& name) {
        return wire::byte(id) + wire::ascii(name) + wire::byte(1) + wire::byte(0);
    };
    // Four states are sent and two are kept. Id 0 is already waitStart's and the second "turn"
    // repeats a name, so both go, and 3 and 6 join the client's own two to make 4. The fields of a
    // dropped state must still be read, or "end" after it would be misread.
    protocol::InPacket packet(frameOf(wire::byte(4) + state(0, "mine") + state(3, "turn") + state(5, "turn")
                                      + state(6, "end") + wire::byte(0)));
    const StateList list = StateList::read(packet);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.find(0)->name, u"waitStart");
    EXPECT_EQ(list.find(3)->name, u"turn");
    EXPECT_EQ(list.find(5), nullptr);
    EXPECT_EQ(list.find(6)->name, u"end");
    // A state dropped for its id must not be reachable by its name either.
    EXPECT_EQ(list.findByName(QStringLiteral("mine")), nullptr);
}

} // namespace
} // namespace games::table::test
