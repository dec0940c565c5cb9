/*
 * Turns the xidach table's messages into bytes and back. Each writer is paired with a reader that
 * takes the same fields in the same order, so a change to one side must be made to the other. The
 * board codec is shared by the full table state and the match start. Every reader finishes through
 * readWhole, and until then what it has gathered may be only partly filled.
 */
#include "tools/demo_server/xidach/xidach_frames.h"

#include "tools/demo_server/frame_fields.h"

namespace demo::xidach {

namespace {

// Two lists, each led by a one-byte count: hands first, then bets. The bets follow directly, with
// no marker between the lists.
void writeBoard(Fields& f, const Board& board)
{
    f.byte(int(board.hands.size()));
    for (const HandEntry& h : board.hands) {
        f.byte(h.slot);
        frames::writeByteList(f, h.cards);
        f.shortText(h.key).shortText(h.number).shortText(h.mark);
    }
    f.byte(int(board.bets.size()));
    for (const BetEntry& b : board.bets)
        f.byte(b.slot).int32(b.amount);
}

// Stops looping as soon as the reader turns bad, so a large count in a cut-off body doesn't add
// entry after entry. The entry being read when that happens is still added, so the result counts
// only once readWhole has accepted the body.
Board readBoard(frames::StrictReader& in)
{
    Board board;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        HandEntry h;
        h.slot = in.byte();
        h.cards = in.byteList();
        h.key = in.shortText();
        h.number = in.shortText();
        h.mark = in.shortText();
        board.hands.push_back(std::move(h));
    }
    const int q = in.count();
    for (int i = 0; i < q && !in.bad; ++i) {
        BetEntry b;
        b.slot = in.byte();
        b.amount = in.int32();
        board.bets.push_back(b);
    }
    return board;
}

} // namespace

// The board is dropped unless head.playing is set. readTableData tests the same flag to know
// whether a board follows.
QByteArray tableDataFields(const frames::TableSnapshot& head, const Board& board)
{
    Fields f;
    f.bytes = frames::snapshotHeadFields(head);
    if (head.playing)
        writeBoard(f, board);
    return f.bytes;
}

std::optional<std::pair<frames::TableSnapshot, Board>> readTableData(const QByteArray& fields)
{
    QByteArray rest;
    std::optional<frames::TableSnapshot> head = frames::readSnapshotHead(fields, &rest);
    if (!head)
        return std::nullopt;
    // The head has taken its own bytes, and only the rest is read here. When the head says no
    // match is playing, nothing is read, so leftover bytes make the body over-long.
    frames::StrictReader in{rest};
    Board board;
    if (head->playing)
        board = readBoard(in);
    return frames::readWhole(in, std::make_pair(std::move(*head), std::move(board)));
}

QByteArray startMatchFrame(const Board& board)
{
    Fields f;
    // An empty slot value list still has its place in the body, and readStartMatch has to step
    // over it to reach the board.
    frames::writeSlotValues(f, {});
    writeBoard(f, board);
    return frames::commandFrame("START_MATCH", f);
}

std::optional<Board> readStartMatch(const QByteArray& body)
{
    frames::StrictReader in{body};
    frames::readSlotValues(in); // not kept
    Board board = readBoard(in);
    return frames::readWhole(in, std::move(board));
}

QByteArray takeCardFrame(int slot, int card)
{
    return frames::commandFrame("TAKE_CARD", Fields().byte(slot).byte(card));
}

std::optional<std::pair<int, int>> readTakeCard(const QByteArray& body)
{
    frames::StrictReader in{body};
    // Read into locals first: C++ leaves the evaluation order of function arguments open, so
    // reading inside make_pair could swap slot and card.
    const int slot = in.byte();
    const int card = in.byte();
    return frames::readWhole(in, std::make_pair(slot, card));
}

// Two hidden cards for slot 3 go out as the list 52, 52 and then the bytes -1, 0, 3, 0, 0.
QByteArray dealFrame(int slot, const std::vector<int>& cards)
{
    Fields f;
    frames::writeByteList(f, cards);
    f.byte(-1).byte(0).byte(slot).byte(0).byte(0);
    return frames::commandFrame("MOVE", f);
}

std::optional<Deal> readDeal(const QByteArray& body)
{
    frames::StrictReader in{body};
    Deal d;
    d.cards = in.byteList();
    // Only the third of the five bytes after the cards is kept. The others are read to keep the
    // position right and are not checked.
    in.byte();
    in.byte();
    d.slot = in.byte();
    in.byte();
    in.byte();
    return frames::readWhole(in, std::move(d));
}

// The mark is not sent, so readShowHand leaves it empty.
QByteArray showHandFrame(const HandEntry& hand)
{
    Fields f;
    f.byte(hand.slot);
    frames::writeByteList(f, hand.cards);
    f.shortText(hand.key).shortText(hand.number);
    return frames::commandFrame("SHOW_PLAYER_CARD", f);
}

std::optional<HandEntry> readShowHand(const QByteArray& body)
{
    frames::StrictReader in{body};
    HandEntry h;
    h.slot = in.byte();
    h.cards = in.byteList();
    h.key = in.shortText();
    h.number = in.shortText();
    return frames::readWhole(in, std::move(h));
}

QByteArray divideChipFrame(int dealerSlot, const std::vector<ChipMove>& moves)
{
    Fields f;
    f.byte(dealerSlot).byte(int(moves.size()));
    for (const ChipMove& m : moves)
        f.byte(m.slot).int32(m.amount);
    return frames::commandFrame("DIVIDE_CHIP", f);
}

std::optional<std::pair<int, std::vector<ChipMove>>> readDivideChip(const QByteArray& body)
{
    frames::StrictReader in{body};
    const int dealer = in.byte();
    const int n = in.count();
    // An empty list is valid and gives just the dealer's slot and a zero count.
    std::vector<ChipMove> moves;
    for (int i = 0; i < n && !in.bad; ++i) {
        ChipMove m;
        m.slot = in.byte();
        m.amount = in.int32();
        moves.push_back(m);
    }
    return frames::readWhole(in, std::make_pair(dealer, std::move(moves)));
}

QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results)
{
    Fields f;
    frames::writeSlotResults(f, results);
    f.string(QString());
    return frames::commandFrame("GAMEOVER", f);
}

std::optional<std::vector<frames::SlotResult>> readGameOver(const QByteArray& body)
{
    frames::StrictReader in{body};
    std::vector<frames::SlotResult> results = frames::readSlotResults(in);
    // The closing string must be consumed although it is dropped, or the body would count as
    // over-long.
    in.string();
    return frames::readWhole(in, std::move(results));
}

QByteArray betFrame(int steps)
{
    // Sixteen bits are enough for any accepted bet, because Match::maxStepsOf stops at the qint16
    // maximum.
    return frames::commandFrame("BET", Fields().int16(steps));
}

std::optional<int> readBet(const QByteArray& body)
{
    frames::StrictReader in{body};
    const int steps = in.int16();
    return frames::readWhole(in, steps);
}

} // namespace demo::xidach
