/*
 * Reads nested card lists from a frame in the order it carries them, with one shared helper for
 * the plain lists of ids.
 */
#include "games/cards/common/board_lines.h"

#include "core/protocol/in_packet.h"

namespace games::cards {

BoardLines BoardLines::read(protocol::InPacket& frame, bool playing)
{
    BoardLines board;
    if (!playing)
        return board;
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        Slot slot;
        slot.slotId = frame.ReadByte();
        const int lines = frame.ReadByte();
        for (int k = 0; k < lines; ++k) {
            Line line;
            line.kind = frame.ReadByte();
            line.count = frame.ReadByte();
            // A count of 5 stands for five face-down cards and nothing more is read; a count of -1
            // is followed by a list with a length of its own.
            if (line.isList())
                line.cards = readCardList(frame);
            slot.lines.push_back(std::move(line));
        }
        board.blocks.push_back(std::move(slot));
    }
    return board;
}

ShownCards ShownCards::read(protocol::InPacket& frame)
{
    ShownCards shown;
    shown.slotId = frame.ReadByte();
    shown.cards = readCardList(frame);
    return shown;
}

std::vector<int> readCardList(protocol::InPacket& frame)
{
    const QList<int> ids = frame.ReadByteList();
    return std::vector<int>(ids.begin(), ids.end());
}

} // namespace games::cards
