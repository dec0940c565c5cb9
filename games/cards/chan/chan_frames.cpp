/*
 * Turns the bodies of two commands into plain values, field by field; the reads must stay in the
 * order the frame carries them.
 */
#include "games/cards/chan/chan_frames.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_lines.h"

namespace games::cards::chan {

ChanMove ChanMove::read(protocol::InPacket& frame)
{
    ChanMove m;
    m.cards = readCardList(frame);
    m.sourceSlot = frame.ReadByte();
    m.sourceLine = frame.ReadByte();
    m.targetSlot = frame.ReadByte();
    m.targetLine = frame.ReadByte();
    m.targetIndex = frame.ReadByte();
    return m;
}

Spread Spread::read(protocol::InPacket& frame)
{
    Spread s;
    s.slotId = frame.ReadByte();
    const int count = frame.ReadByte();
    // A count of zero or below reads no pairs, and the titles are still taken from the bytes that
    // follow.
    for (int i = 0; i < count; ++i) {
        const int first = frame.ReadByte();
        const int second = frame.ReadByte();
        s.pairs.emplace_back(first, second);
    }
    s.winTitle = frame.ReadString();
    s.loseTitle = frame.ReadString();
    return s;
}

} // namespace games::cards::chan
