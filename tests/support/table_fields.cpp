/*
 * Composes table frames from single wire fields, so that tests compare the client against bytes
 * spelled out by hand. seatEntry() and the state list feed fullState(); the others stand alone.
 * Field order and widths are the contract here.
 */
#include "tests/support/table_fields.h"

#include "tests/support/wire_fields.h"

namespace testsupport::tablefields {

QByteArray stateAction(const char* name, const QString& label)
{
    return wire::byte(0) + wire::ascii(name) + wire::str(label) + wire::byte(0) + wire::byte(0);
}

// For slot 2 this gives user id 102 and avatar "fake3".
QByteArray seatEntry(const Player& p)
{
    return wire::byte(p.slot) + wire::int64(100 + p.slot) + wire::ascii(p.nick) + wire::int16(0)
           + wire::ascii(QByteArray("fake") + QByteArray::number(p.slot + 1)) + wire::byte(0) + wire::int64(p.balance)
           + wire::int64(7) + wire::int64(0) + wire::byte(0) + wire::byte(p.owner ? 1 : 0);
}

QByteArray slotChange(const Player& p)
{
    return wire::ascii(p.nick) + wire::byte(p.slot) + wire::int64(p.balance) + wire::int64(0) + wire::byte(0)
           + wire::int16(0) + wire::ascii("fake3") + wire::byte(0) + wire::byte(p.owner ? 1 : 0)
           + wire::int64(100 + p.slot) + wire::int64(7);
}

// Kind 1 with count -1 and cards {5, 9} gives 1, -1, a 16-bit 2, 5, 9; with count 3 it gives just
// 1, 3 and the cards are ignored.
QByteArray cardLine(int kind, int count, const std::vector<int>& cards)
{
    QByteArray out = wire::byte(kind);
    if (count < 0) {
        out += wire::byte(-1) + wire::int16(int(cards.size()));
        for (int id : cards)
            out += wire::byte(id);
    } else {
        out += wire::byte(count);
    }
    return out;
}

QByteArray fullState(const QByteArray& stateList, int mySlot, bool playing, const std::vector<Player>& players,
                     int turnSlot, int turnSeconds, int turnElapsed, int stateId, const QByteArray& board)
{
    QByteArray out = stateList + wire::byte(mySlot) + wire::byte(playing ? 1 : 0) + wire::byte(int(players.size()));
    for (const Player& p : players)
        out += seatEntry(p);
    out += wire::byte(turnSlot) + wire::int16(turnSeconds) + wire::int16(turnElapsed) + wire::byte(stateId);
    out += wire::byte(0); // the slot values
    // A board passed while not playing is dropped, so the frame ends after the slot values.
    if (playing)
        out += board;
    return out;
}

} // namespace testsupport::tablefields
