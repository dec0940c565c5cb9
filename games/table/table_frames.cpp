/*
 * Decodes the table's server frames into plain structs. Fields carry no names in the frame: each
 * Read call takes the next value, so the order and width of the calls are the format itself, and a
 * call moved or dropped shifts everything behind it. Larger blocks are put together from smaller
 * readers on the same frame, each going on where the last one stopped.
 */
#include "games/table/table_frames.h"

#include "core/protocol/in_packet.h"

namespace games::table {

SeatRecord SeatRecord::read(protocol::InPacket& frame)
{
    SeatRecord r;
    r.slotId = frame.ReadByte();
    r.userId = frame.ReadLong();
    r.nick = frame.ReadAsciiString();
    r.extraShort = frame.ReadShort();
    r.avatar = frame.ReadAsciiString();
    // Flags travel as a byte, and only 1 counts as true.
    r.extraFlag = frame.ReadByte() == 1;
    r.balance = frame.ReadLong();
    r.manBalance = frame.ReadLong();
    r.extraAmount = frame.ReadLong();
    r.extraByte = frame.ReadByte();
    r.isOwner = frame.ReadByte() == 1;
    return r;
}

// Holds the same fields as read() but in another order: the nick comes before the slot, and the
// user id and manBalance come last. The two readers can't stand in for each other.
SeatRecord SeatRecord::readChange(protocol::InPacket& frame)
{
    SeatRecord r;
    r.nick = frame.ReadAsciiString();
    r.slotId = frame.ReadByte();
    r.balance = frame.ReadLong();
    r.extraAmount = frame.ReadLong();
    r.extraByte = frame.ReadByte();
    r.extraShort = frame.ReadShort();
    r.avatar = frame.ReadAsciiString();
    r.extraFlag = frame.ReadByte() == 1;
    r.isOwner = frame.ReadByte() == 1;
    r.userId = frame.ReadLong();
    r.manBalance = frame.ReadLong();
    return r;
}

SetTurn SetTurn::read(protocol::InPacket& frame)
{
    SetTurn t;
    t.slotId = frame.ReadByte();
    t.seconds = frame.ReadShort();
    t.elapsed = frame.ReadShort();
    return t;
}

SetTurn SetTurn::readShortCountdown(protocol::InPacket& frame)
{
    SetTurn t;
    t.slotId = frame.ReadByte();
    t.seconds = frame.ReadShort();
    // The slot decides whether a third value follows, so it has to be read first. For the
    // count-down slot, elapsed keeps its default.
    if (t.slotId != kCountdownSlot)
        t.elapsed = frame.ReadShort();
    return t;
}

TableBlock TableBlock::read(protocol::InPacket& frame)
{
    TableBlock b;
    b.mySlot = frame.ReadByte();
    b.playing = frame.ReadByte() == 1;
    // The count comes before the seats; 0 gives an empty list, and the turn follows at once.
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i)
        b.seats.push_back(SeatRecord::read(frame));
    // Here the turn has all three values, whatever its slot.
    b.turn = SetTurn::read(frame);
    b.stateId = frame.ReadByte();
    return b;
}

// The values are read and dropped only to bring the frame to the field behind them: a count of 3
// passes over three pairs of a byte and an int.
void skipSlotValues(protocol::InPacket& frame)
{
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        frame.ReadByte();
        frame.ReadInt();
    }
}

GameOver GameOver::read(protocol::InPacket& frame)
{
    GameOver g;
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        GameOverEntry e;
        e.slotId = frame.ReadByte();
        e.grade = frame.ReadByte();
        e.money = frame.ReadLong();
        // Entries keep the order of the frame; a player is found by slotId, not by position.
        g.entries.push_back(e);
    }
    return g;
}

GameOverWithNote GameOverWithNote::read(protocol::InPacket& frame)
{
    GameOverWithNote g;
    g.over = GameOver::read(frame);
    // The note lies behind the last entry, so the entries must be read in full first.
    g.note = frame.ReadString();
    return g;
}

PlayerAttr PlayerAttr::read(protocol::InPacket& frame)
{
    PlayerAttr attr;
    attr.slotId = frame.ReadByte();
    attr.icon = frame.ReadAsciiString();
    attr.content = frame.ReadAsciiString();
    attr.action = frame.ReadByte();
    return attr;
}

EnterState EnterState::read(protocol::InPacket& frame)
{
    return EnterState{frame.ReadByte()};
}

KickPlayer KickPlayer::read(protocol::InPacket& frame)
{
    KickPlayer k;
    k.status = frame.ReadByte();
    k.content = frame.ReadString();
    return k;
}

OwnerChanged OwnerChanged::read(protocol::InPacket& frame)
{
    return OwnerChanged{frame.ReadByte()};
}

} // namespace games::table
