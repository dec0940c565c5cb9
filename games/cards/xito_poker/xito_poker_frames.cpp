/*
 * Decodes the payloads of both poker tables' own commands into plain value structs, field by field
 * in the order they lie in the frame. It keeps no state and judges no value: slots, card ids and
 * amounts pass on as received. Nothing in a frame names its fields, so the order of the reads is
 * the wire format itself, and moving or dropping one shifts whatever follows. Where Xì tố and
 * Poker differ, the caller's twin picks the layout.
 */
#include "games/cards/xito_poker/xito_poker_frames.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_lines.h"

namespace games::cards::xito_poker {

namespace {
// Line 1's cards; the other lines are read and dropped, as are counts without a list.
std::vector<int> readLines(protocol::InPacket& frame)
{
    std::vector<int> hand;
    const int lines = frame.ReadByte();
    for (int i = 0; i < lines; ++i) {
        const int id = frame.ReadByte();
        const int count = frame.ReadByte();
        // A negative count announces a card list; zero or more stands alone, and reading a list
        // after it would eat the next line's bytes.
        if (count >= 0)
            continue;
        std::vector<int> cards = readCardList(frame);
        // This assigns rather than appends: if the hand line came twice, the later list would
        // replace the earlier.
        if (id == BoardBlock::kHandLine)
            hand = std::move(cards);
    }
    return hand;
}
} // namespace

BoardBlock BoardBlock::read(protocol::InPacket& frame, Twin twin, bool playing)
{
    BoardBlock board;
    if (!playing)
        return board;
    const bool poker = twin == Twin::Poker;
    board.first = frame.ReadInt();
    const int entries = frame.ReadByte();
    if (!poker && entries < 1)
        return board;
    for (int i = 0; i < entries; ++i) {
        const int slot = frame.ReadByte();
        std::vector<int> cards = readLines(frame);
        // A negative slot in Poker carries no amounts, so it must skip the three reads below; of
        // these slots only -1, the board, is kept.
        if (poker && slot < 0) {
            if (slot == kBoardSlot)
                board.community = std::move(cards);
            continue;
        }
        Seat seat;
        seat.slotId = slot;
        seat.cards = std::move(cards);
        seat.available = frame.ReadInt();
        seat.stake = frame.ReadInt();
        seat.gathered = frame.ReadInt();
        board.seats.push_back(std::move(seat));
    }
    // The markers close Poker's block, after the last entry; for Xì tố they are not read and stay
    // -1.
    if (poker)
        for (int& marker : board.markers)
            marker = frame.ReadByte();
    return board;
}

RaiseNews RaiseNews::read(protocol::InPacket& frame)
{
    RaiseNews news;
    news.slotId = frame.ReadByte();
    news.type = frame.ReadAsciiString();
    news.stake = frame.ReadInt();
    news.gathered = frame.ReadInt();
    return news;
}

SlotNews SlotNews::read(protocol::InPacket& frame)
{
    return SlotNews{frame.ReadByte()};
}

Deal Deal::read(protocol::InPacket& frame)
{
    Deal deal;
    deal.cards = readCardList(frame);
    deal.pot = frame.ReadInt();
    return deal;
}

Move Move::read(protocol::InPacket& frame)
{
    Move move;
    move.cards = readCardList(frame);
    // The unused bytes must still be read, as the slot and the pot lie behind them.
    frame.ReadByte(); // source slot
    frame.ReadByte(); // source line
    move.slotId = frame.ReadByte();
    frame.ReadByte(); // target line
    frame.ReadByte(); // target place
    move.pot = frame.ReadInt();
    return move;
}

Showdown Showdown::read(protocol::InPacket& frame, Twin twin)
{
    Showdown s;
    // Xì tố's layout has neither a count nor a best hand, so bestSlot stays -1 while bestName and
    // the seat's best stay empty.
    if (twin == Twin::XiTo) {
        ShownSeat seat;
        seat.slotId = frame.ReadByte();
        seat.cards = readCardList(frame);
        seat.handName = frame.ReadString();
        s.seats.push_back(std::move(seat));
        return s;
    }
    s.bestSlot = frame.ReadByte();
    s.bestName = frame.ReadString();
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        ShownSeat seat;
        seat.slotId = frame.ReadByte();
        seat.cards = readCardList(frame);
        seat.best = readCardList(frame);
        seat.handName = frame.ReadString();
        s.seats.push_back(std::move(seat));
    }
    return s;
}

Divide Divide::read(protocol::InPacket& frame)
{
    Divide d;
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        Share share;
        share.slotId = frame.ReadByte();
        share.stake = frame.ReadInt();
        share.earned = frame.ReadInt();
        d.shares.push_back(share);
    }
    d.pot = frame.ReadInt();
    return d;
}

} // namespace games::cards::xito_poker
