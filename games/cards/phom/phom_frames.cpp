/*
 * Turns two table commands into plain values and match results into display text. The two readers
 * consume bytes in wire order, so a changed read order would put values into the wrong fields,
 * while the text helpers depend only on their arguments.
 */
#include "games/cards/phom/phom_frames.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_lines.h"
#include "games/cards/common/card.h"

namespace games::cards::phom {

Move Move::read(protocol::InPacket& frame)
{
    Move move;
    // The card list comes before the slots and lines, so its end decides where the five single
    // bytes are found.
    move.cards = readCardList(frame);
    move.fromSlot = frame.ReadByte();
    move.fromLine = frame.ReadByte();
    move.toSlot = frame.ReadByte();
    move.toLine = frame.ReadByte();
    move.index = frame.ReadByte();
    return move;
}

SetCards SetCards::read(protocol::InPacket& frame)
{
    SetCards set;
    // Two leading bytes are read and dropped to reach the third.
    frame.ReadByte();
    frame.ReadByte();
    set.replaces = frame.ReadByte() < 0;
    if (set.replaces)
        set.cards = readCardList(frame);
    return set;
}

QString placingText(int placing)
{
    switch (placing) {
    case 0:
        return QStringLiteral("MÓM");
    case 1:
        return QStringLiteral("NHẤT");
    case 2:
        return QStringLiteral("NHÌ");
    case 3:
        return QStringLiteral("BA");
    case 4:
        return QStringLiteral("BÉT");
    case 5:
        return QStringLiteral("Ù");
    default:
        return {};
    }
}

bool placingWins(int placing)
{
    return placing == 1 || placing == 5;
}

QString handPointsText(const std::vector<int>& ids)
{
    if (ids.size() == 9)
        return {};
    // Ranks 0, 4 and 12 add 1 + 5 + 13 and give "19 điểm"; an empty list gives "0 điểm".
    int sum = 0;
    for (const int id : ids)
        if (isCardId(id))
            sum += rankOf(id) + 1;
    return QString::number(sum) + QStringLiteral(" điểm");
}

} // namespace games::cards::phom
