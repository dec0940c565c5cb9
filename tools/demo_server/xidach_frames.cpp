/*
 * Encodes the Xì dách commands to bytes and decodes them back. The frame writers collect fields
 * and hand them to frame, which puts the command code in front. The matching reader takes what
 * follows that code, pulls the fields through Strict in the same order and ends in done, which
 * yields a value when the body was used up exactly. The table snapshot and the match start share
 * the board section, so a change to writeBoard needs the same change in readBoard.
 */
#include "tools/demo_server/xidach_frames.h"

#include "tools/demo_server/wire_fields.h"

namespace demo::xidach {

namespace {

QByteArray frame(const char* name, const Fields& fields)
{
    Fields out;
    out.int16(frames::codeOf(name));
    out.append(fields);
    return out.bytes;
}

void writeCards(Fields& f, const std::vector<int>& cards)
{
    f.int16(int(cards.size()));
    for (int card : cards)
        f.byte(card);
}

// WireReader reads zeros past the end; a body is good when every read stayed within it.
struct Strict {
    WireReader in;
    bool bad = false;

    // Once bad is set this stays false, so after the first short read later reads give 0 or empty
    // without touching the buffer, and readers can check once at the end.
    bool need(int n)
    {
        if (in.pos + n > in.body.size())
            bad = true;
        return !bad;
    }
    int byte() { return need(1) ? in.byte() : 0; }
    int int16() { return need(2) ? in.int16() : 0; }
    qint32 int32() { return need(4) ? in.int32() : 0; }
    qint64 int64() { return need(8) ? in.int64() : 0; }
    QByteArray shortText()
    {
        if (!need(1))
            return {};
        // The length is peeked without moving pos, because in.shortText() reads it again; a length
        // of 5 needs 6 bytes.
        const int length = quint8(in.body[in.pos]);
        if (!need(1 + length))
            return {};
        return in.shortText();
    }
    QString string()
    {
        if (!need(2))
            return {};
        // The count is in units of two bytes, so 3 units need 2 + 6 = 8 bytes.
        const int units = quint16(qFromBigEndian<quint16>(in.body.constData() + in.pos));
        if (!need(2 + units * 2))
            return {};
        return in.string();
    }
    std::vector<int> cards()
    {
        std::vector<int> out;
        // The cast turns a negative count into a large one: -1 becomes 65535 and fails need unless
        // that many bytes are really there.
        const int n = quint16(int16());
        if (!need(n))
            return out;
        for (int i = 0; i < n; ++i)
            out.push_back(in.byte());
        return out;
    }
    int count()
    {
        // A negative count spoils the body and comes back as 0, so the loops that use it do not
        // run.
        const int n = byte();
        if (n < 0)
            bad = true;
        return bad ? 0 : n;
    }
    bool complete() const { return !bad && in.pos == in.body.size(); }
};

void writeBoard(Fields& f, const Board& board)
{
    f.byte(int(board.hands.size()));
    for (const HandEntry& h : board.hands) {
        f.byte(h.slot);
        writeCards(f, h.cards);
        f.shortText(h.key).shortText(h.number).shortText(h.mark);
    }
    f.byte(int(board.bets.size()));
    for (const BetEntry& b : board.bets)
        f.byte(b.slot).int32(b.amount);
}

Board readBoard(Strict& in)
{
    Board board;
    const int n = in.count();
    // The bad check ends the loop at the first short entry; that half-read entry is still pushed,
    // but done then drops the whole board.
    for (int i = 0; i < n && !in.bad; ++i) {
        HandEntry h;
        h.slot = in.byte();
        h.cards = in.cards();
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

template <class T>
std::optional<T> done(const Strict& in, T value)
{
    if (!in.complete())
        return std::nullopt;
    return value;
}
} // namespace

QByteArray tableDataFields(const frames::TableSnapshot& head, const Board& board)
{
    Fields f;
    f.bytes = frames::snapshotHeadFields(head);
    // No board follows the head between matches, and readTableData relies on the same flag.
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
    Strict in{{rest}};
    Board board;
    if (head->playing)
        board = readBoard(in);
    return done(in, std::make_pair(std::move(*head), std::move(board)));
}

QByteArray startMatchFrame(const Board& board)
{
    Fields f;
    f.byte(0); // no slot values
    writeBoard(f, board);
    return frame("START_MATCH", f);
}

std::optional<Board> readStartMatch(const QByteArray& body)
{
    Strict in{{body}};
    const int values = in.count();
    // Slot values are skipped, 5 bytes each, to reach the board behind them.
    for (int i = 0; i < values && !in.bad; ++i) {
        in.byte();
        in.int32();
    }
    Board board = readBoard(in);
    return done(in, std::move(board));
}

QByteArray takeCardFrame(int slot, int card)
{
    return frame("TAKE_CARD", Fields().byte(slot).byte(card));
}

std::optional<std::pair<int, int>> readTakeCard(const QByteArray& body)
{
    Strict in{{body}};
    // Read in separate statements, since the order in which call arguments are evaluated is
    // unspecified and could swap slot and card.
    const int slot = in.byte();
    const int card = in.byte();
    return done(in, std::make_pair(slot, card));
}

QByteArray dealFrame(int slot, const std::vector<int>& cards)
{
    Fields f;
    writeCards(f, cards);
    // The slot is the third of these five bytes, and readDeal drops the other four. Card 12 for
    // slot 2 gives the count 1, then 12, then -1 0 2 0 0: 8 bytes of body.
    f.byte(-1).byte(0).byte(slot).byte(0).byte(0);
    return frame("MOVE", f);
}

std::optional<Deal> readDeal(const QByteArray& body)
{
    Strict in{{body}};
    Deal d;
    d.cards = in.cards();
    in.byte();
    in.byte();
    d.slot = in.byte();
    in.byte();
    in.byte();
    return done(in, std::move(d));
}

QByteArray showHandFrame(const HandEntry& hand)
{
    Fields f;
    f.byte(hand.slot);
    writeCards(f, hand.cards);
    // The mark is not sent here, unlike in the board, so a hand read back has its mark unset.
    f.shortText(hand.key).shortText(hand.number);
    return frame("SHOW_PLAYER_CARD", f);
}

std::optional<HandEntry> readShowHand(const QByteArray& body)
{
    Strict in{{body}};
    HandEntry h;
    h.slot = in.byte();
    h.cards = in.cards();
    h.key = in.shortText();
    h.number = in.shortText();
    return done(in, std::move(h));
}

QByteArray divideChipFrame(int dealerSlot, const std::vector<ChipMove>& moves)
{
    Fields f;
    f.byte(dealerSlot).byte(int(moves.size()));
    for (const ChipMove& m : moves)
        f.byte(m.slot).int32(m.amount);
    return frame("DIVIDE_CHIP", f);
}

std::optional<std::pair<int, std::vector<ChipMove>>> readDivideChip(const QByteArray& body)
{
    Strict in{{body}};
    const int dealer = in.byte();
    const int n = in.count();
    std::vector<ChipMove> moves;
    for (int i = 0; i < n && !in.bad; ++i) {
        ChipMove m;
        m.slot = in.byte();
        m.amount = in.int32();
        moves.push_back(m);
    }
    return done(in, std::make_pair(dealer, std::move(moves)));
}

QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results)
{
    Fields f;
    f.byte(int(results.size()));
    for (const frames::SlotResult& r : results)
        f.byte(r.slot).byte(r.grade).int64(r.money);
    f.string(QString());
    return frame("GAMEOVER", f);
}

std::optional<std::vector<frames::SlotResult>> readGameOver(const QByteArray& body)
{
    Strict in{{body}};
    std::vector<frames::SlotResult> results;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        frames::SlotResult r;
        r.slot = in.byte();
        r.grade = in.byte();
        r.money = in.int64();
        results.push_back(r);
    }
    // The closing text is dropped but has to be read, or complete() would see left-over bytes.
    in.string();
    return done(in, std::move(results));
}

QByteArray betFrame(int steps)
{
    return frame("BET", Fields().int16(steps));
}

std::optional<int> readBet(const QByteArray& body)
{
    Strict in{{body}};
    // The step count is not range-checked here, which leaves that to the caller.
    const int steps = in.int16();
    return done(in, steps);
}

} // namespace demo::xidach
