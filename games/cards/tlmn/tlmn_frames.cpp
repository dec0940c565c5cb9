/*
 * Turns received frames and boards into plain values for a controller to draw, and names and
 * grades into the Vietnamese texts shown to players. Plays laid in the middle and the cards of a
 * move pass through the same filter, while the own seat's lists leave here as received, with their
 * ids still unchecked. No game state is kept between calls.
 */
#include "games/cards/tlmn/tlmn_frames.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_walk.h"
#include "games/cards/common/card.h"
#include "games/cards/common/hand_row.h"
#include "games/table/games_log.h"
#include "games/table/seat_map.h"

#include <QHash>

#include <bitset>

namespace games::cards::tlmn {

std::vector<int> handCardsOf(const std::vector<int>& ids)
{
    std::vector<int> kept;
    std::bitset<kCardCount> seen;
    // Order is kept and the first copy of an id wins: valid ids 5, 9, 5 give 5, 9.
    for (int id : ids) {
        if (int(kept.size()) == kMaxHandCards)
            break;
        // The id check has to come first, because bitset::test throws for an index outside the
        // set.
        if (!isCardId(id) || seen.test(std::size_t(id)))
            continue;
        seen.set(std::size_t(id));
        kept.push_back(id);
    }
    if (kept.size() != ids.size())
        qCWarning(games::lcGames) << "tlmn: a list of" << ids.size() << "cards drawn as" << kept.size();
    return kept;
}

BoardDraw BoardDraw::of(const BoardLayout& layout, const table::SeatMap& seats, const char* table)
{
    BoardDraw draw;
    // Sized before the walk, since the callback below indexes it by seat. A seat without a count
    // line stays empty, which differs from a count of 0.
    draw.backs.resize(std::size_t(seats.seats()));
    walkBoard(layout, seats, table,
              {.middle =
                   [&draw](const BoardLines::Line& line) {
                       if (line.isList())
                           draw.middle.push_back(handCardsOf(line.cards));
                   },
               .own =
                   [&draw](int, const BoardLines::Line& line) {
                       // The kind travels with the cards so that the controller can tell the hand
                       // (kOwnHandKind) from the seat's other lists.
                       if (line.isList())
                           draw.own.push_back({line.kind, line.cards});
                   },
               .other =
                   [&draw](int seat, const BoardLines::Line& line) {
                       if (!line.isList())
                           draw.backs[std::size_t(seat)] = line.count;
                   }});
    return draw;
}

Move Move::read(protocol::InPacket& frame)
{
    Move move;
    move.cards = handCardsOf(readCardList(frame));
    // The reads follow the frame's layout: card list, slot byte, then the four unused bytes.
    move.slotId = frame.ReadByte();
    for (int i = 0; i < 4; ++i)
        frame.ReadByte();
    return move;
}

QString specialHandText(const QString& name)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("freeze"), QStringLiteral("CÓNG")},
        {QStringLiteral("3_sequence_pair"), QStringLiteral("3 đôi thông")},
        {QStringLiteral("4_sequence_pair"), QStringLiteral("4 đôi thông")},
        {QStringLiteral("finish_by_3_of_spade_fail"), QStringLiteral("Chặn kết 3 bích")},
        {QStringLiteral("finish_by_3_of_spade_success"), QStringLiteral("Kết 3 bích")},
        {QStringLiteral("quad_pair"), QStringLiteral("Tứ quý")},
        {QStringLiteral("white_win"), QStringLiteral("THẮNG TRẮNG")},
    };
    return texts.value(name);
}

QString gradeText(int grade)
{
    if (grade == 1)
        return QStringLiteral("NHẤT");
    if (grade == 4)
        return QStringLiteral("BÉT");
    return QStringLiteral("HÒA");
}

} // namespace games::cards::tlmn
