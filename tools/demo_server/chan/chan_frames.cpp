/*
 * Builds the table's frames from plain structs and parses them back, with each reader taking
 * fields in the order its writer put them down. The small move builders fill in a Move for
 * moveFrame, so slot and line conventions stay in one place. Readers collect fields through a
 * StrictReader and leave the final verdict on the body to readWhole.
 */
#include "tools/demo_server/chan/chan_frames.h"

#include "tools/demo_server/frame_fields.h"

namespace demo::chan {

QByteArray tableDataFields(const frames::TableSnapshot& head, const frames::Board& board)
{
    return frames::snapshotHeadFields(head) + frames::boardFields(board);
}

std::optional<std::pair<frames::TableSnapshot, frames::Board>> readTableData(const QByteArray& fields)
{
    // The head's reader hands over the bytes it did not use, and the board is read from those, so
    // the head must come first.
    QByteArray rest;
    std::optional<frames::TableSnapshot> head = frames::readSnapshotHead(fields, &rest);
    if (!head)
        return std::nullopt;
    std::optional<frames::Board> board = frames::readBoardFields(rest);
    if (!board)
        return std::nullopt;
    return std::make_pair(std::move(*head), std::move(*board));
}

QByteArray moveFrame(const Move& m)
{
    Fields f;
    frames::writeByteList(f, m.cards);
    f.byte(m.sourceSlot).byte(m.sourceLine).byte(m.targetSlot).byte(m.targetLine).byte(m.targetIndex);
    return frames::commandFrame("MOVE", f);
}

std::optional<Move> readMove(const QByteArray& body)
{
    frames::StrictReader in{body};
    Move m;
    m.cards = in.byteList();
    m.sourceSlot = in.byte();
    m.sourceLine = in.byte();
    m.targetSlot = in.byte();
    m.targetLine = in.byte();
    m.targetIndex = in.byte();
    return frames::readWhole(in, std::move(m));
}

Move dealMove(int slot, const std::vector<int>& cards)
{
    return Move{cards, kMiddleSlot, 0, slot, kMoveDiscards, 0};
}

Move discardMove(int slot, int card)
{
    return Move{{card}, slot, 1, slot, kMoveDiscards, 0};
}

Move eatMove(int fromSlot, int eater, int card, std::optional<int> partner)
{
    // The eaten card goes first and the eater's own card second, the same order the match keeps in
    // its pairs.
    Move m{{card}, fromSlot, kMoveDiscards, eater, kMovePairs, 0};
    if (partner)
        m.cards.push_back(*partner);
    return m;
}

QByteArray spreadFrame(const Spread& s)
{
    Fields f;
    f.byte(s.slot).byte(int(s.pairs.size()));
    for (const auto& [a, b] : s.pairs)
        f.byte(a).byte(b);
    f.string(s.winTitle).string(s.loseTitle);
    return frames::commandFrame("SPREAD", f);
}

std::optional<Spread> readSpread(const QByteArray& body)
{
    frames::StrictReader in{body};
    Spread s;
    s.slot = in.byte();
    const int n = in.count();
    // The bad flag ends the loop early, so a large count in a short body does not add pair after
    // pair.
    for (int i = 0; i < n && !in.bad; ++i) {
        // The first card is read in its own statement because C++ does not fix the order in which
        // arguments are evaluated.
        const int a = in.byte();
        s.pairs.emplace_back(a, in.byte());
    }
    s.winTitle = in.string();
    s.loseTitle = in.string();
    return frames::readWhole(in, std::move(s));
}

QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results, const QString& text)
{
    return frames::gameOverNoteFrame(results, text);
}

} // namespace demo::chan
