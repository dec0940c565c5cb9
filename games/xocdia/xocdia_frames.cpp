/*
 * Turns the table's own frames into plain structs. Fields are read strictly in wire order, since
 * each read moves the frame on and one skipped or added would shift all that follow.
 */
#include "games/xocdia/xocdia_frames.h"

#include "core/protocol/in_packet.h"
#include "games/table/table_frames.h"

namespace games::xocdia {

Board Board::read(protocol::InPacket& frame)
{
    Board board;
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        SeatBets entry;
        entry.slotId = frame.ReadByte();
        entry.bets = rules::parseBets(frame.ReadString());
        // Read to move past it; otherwise the next entry would take this byte for its slot.
        frame.ReadByte(); // whether the slot plays: the bets say enough
        board.seats.push_back(std::move(entry));
    }
    const int h = frame.ReadByte();
    for (int i = 0; i < h; ++i)
        board.results.push_back(frame.ReadByte());
    return board;
}

Board readStartMatch(protocol::InPacket& frame)
{
    // These values stand before the board, whose count byte must be next when Board::read begins.
    table::skipSlotValues(frame);
    return Board::read(frame);
}

std::optional<Divide> Divide::read(protocol::InPacket& frame)
{
    Divide d;
    d.counted = frame.ReadByte();
    d.mainGate = frame.ReadByte();
    const int side = frame.ReadByte();
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.slotId = frame.ReadByte();
        e.amount = frame.ReadInt();
        d.entries.push_back(e);
    }
    // Checked after the entries are read, so a refused result has still consumed its whole block.
    if (!rules::isResult(d.counted) || (d.mainGate != 0 && d.mainGate != 1))
        return std::nullopt;
    // Values of 1 or less name no side gate; one past the gates names none either.
    d.sideGate = side > 1 && rules::isGate(side) ? side : -1;
    return d;
}

SideBet SideBet::read(protocol::InPacket& frame)
{
    SideBet b;
    b.type = frame.ReadByte();
    b.slotId = frame.ReadByte();
    b.multiple = frame.ReadShort();
    b.side = frame.ReadByte();
    return b;
}

} // namespace games::xocdia
