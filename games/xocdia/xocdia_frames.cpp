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
    table::skipSlotValues(frame);
    return Board::read(frame);
}

} // namespace games::xocdia
