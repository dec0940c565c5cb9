/*
 * Translates between the tables' plain values and the bytes of their messages. Builders append
 * fields in a fixed order and put the command's code in front; the readers take a body without
 * that code and walk the same order through a Reader. A failed read is remembered and checked at
 * the end, so a short or overlong body gives nullopt and not a half-filled value. A change to a
 * builder's layout needs the same change in its reader.
 */
#include "tools/demo_server/xito_poker_frames.h"

#include "tools/demo_server/wire_fields.h"

#include <QtEndian>

#include <limits>

namespace demo::xitopoker {

namespace {

constexpr int kHandLine = 1;
constexpr int kBoardSlot = -1;

// Once a read fails, bad stays set, later reads return zero or empty and the position stops
// moving. Callers can therefore read a whole message and check once at the end. It keeps a
// reference to the body, which must outlive it.
struct Reader {
    const QByteArray& body;
    qsizetype pos = 0;
    bool bad = false;

    bool has(qsizetype n)
    {
        if (bad || n < 0 || pos + n > body.size()) {
            bad = true;
            return false;
        }
        return true;
    }
    // Bytes are signed: 255 reads as -1, the value used for the board's slot and for a missing
    // marker.
    int byte() { return has(1) ? qint8(body[pos++]) : 0; }
    template <class T>
    T big()
    {
        if (!has(qsizetype(sizeof(T))))
            return 0;
        const T v = qFromBigEndian<T>(body.constData() + pos);
        pos += qsizetype(sizeof(T));
        return v;
    }
    qint32 int32() { return big<qint32>(); }
    qint64 int64() { return big<qint64>(); }
    QByteArray shortText()
    {
        const qsizetype length = has(1) ? quint8(body[pos++]) : 0;
        if (!has(length))
            return {};
        const QByteArray text = body.mid(pos, length);
        pos += length;
        return text;
    }
    QString string()
    {
        // The length counts UTF-16 units, two bytes each. The cast to unsigned makes 0xFFFF mean
        // 65535 units and not -1, so the size test below works on a real length.
        const qsizetype units = quint16(big<qint16>());
        if (!has(units * 2))
            return {};
        QString text;
        for (qsizetype i = 0; i < units; ++i, pos += 2)
            text.append(QChar(qFromBigEndian<quint16>(body.constData() + pos)));
        return text;
    }
    std::vector<int> byteList()
    {
        const qsizetype count = quint16(big<qint16>());
        std::vector<int> out;
        // The claimed count is checked against the bytes left before the loop, so a list that is
        // too long yields no cards at all.
        if (!has(count))
            return out;
        for (qsizetype i = 0; i < count; ++i)
            out.push_back(qint8(body[pos++]));
        return out;
    }
    int count()
    {
        const int n = byte();
        // Counts are signed bytes too, so one above 127 arrives negative and spoils the whole
        // message.
        if (n < 0)
            bad = true;
        return bad ? 0 : n;
    }
    // Left-over bytes also count as failure, which catches a body of another layout that happens
    // to start alike.
    bool complete() const { return !bad && pos == body.size(); }
};

template <class T>
std::optional<T> done(const Reader& in, T value)
{
    if (!in.complete())
        return std::nullopt;
    return value;
}

QByteArray frame(const char* name, const Fields& fields = {})
{
    Fields out;
    out.int16(frames::codeOf(name));
    out.append(fields);
    return out.bytes;
}

void writeByteList(Fields& f, const std::vector<int>& cards)
{
    f.int16(int(cards.size()));
    for (int card : cards)
        f.byte(card);
}

// A hand is a list of lines. Cards {3, 17} become one line: count 1, id 1, -1, then the list with
// its length 2 and the bytes 3 and 17. No cards become a single 0, meaning no lines.
void writeHandLine(Fields& f, const std::vector<int>& cards)
{
    if (cards.empty()) {
        f.byte(0);
        return;
    }
    f.byte(1).byte(kHandLine).byte(-1);
    writeByteList(f, cards);
}

// The cards of line 1; other lines are read and dropped.
std::vector<int> readLines(Reader& in)
{
    std::vector<int> hand;
    const int lines = in.count();
    for (int i = 0; i < lines && !in.bad; ++i) {
        const int id = in.byte();
        const int count = in.byte();
        // Only a negative count is followed by a byte list. Zero or more stands by itself, and
        // reading a list there would swallow the next field.
        if (count >= 0)
            continue;
        std::vector<int> cards = in.byteList();
        if (id == kHandLine)
            hand = std::move(cards);
    }
    return hand;
}

std::int64_t readAmount(Reader& in)
{
    return in.int32();
}

} // namespace

// Amounts are 64-bit in the match but 32-bit in most messages. Clamping sends 3000000000 as
// 2147483647, where a bare cast would wrap it to -1294967296.
qint32 wire32(std::int64_t amount)
{
    return qint32(std::clamp<std::int64_t>(amount, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Writes the first amount, the number of entries, the entries and, for Poker, the markers. Xì tố
// has neither a board entry nor markers, so the reader must be given the same variant.
QByteArray boardFields(Variant variant, const BoardBlock& board)
{
    Fields f;
    f.int32(wire32(board.first));
    const bool poker = variant == Variant::Poker;
    // The community cards count as one more entry: three seats and a flop make 4. Before the flop
    // there is no such entry.
    const int entries = int(board.seats.size()) + (poker && !board.community.empty() ? 1 : 0);
    f.byte(entries);
    if (poker && !board.community.empty()) {
        f.byte(kBoardSlot);
        writeHandLine(f, board.community);
    }
    for (const BoardSeat& seat : board.seats) {
        f.byte(seat.slot);
        writeHandLine(f, seat.cards);
        f.int32(wire32(seat.available)).int32(wire32(seat.stake)).int32(wire32(seat.gathered));
    }
    if (poker)
        for (int marker : board.markers)
            f.byte(marker);
    return f.bytes;
}

namespace {
std::optional<BoardBlock> readBoardFrom(Variant variant, Reader& in)
{
    BoardBlock board;
    const bool poker = variant == Variant::Poker;
    board.first = in.int32();
    const int entries = in.byte();
    // Returning here skips the check of in.bad below; both callers pass the result through done,
    // which refuses a failed read.
    if (!poker && entries < 1)
        return board;
    for (int i = 0; i < entries && !in.bad; ++i) {
        const int slot = in.byte();
        std::vector<int> cards = readLines(in);
        // Entries with a negative slot carry cards but no amounts, so they must leave the loop
        // before the three amounts are read.
        if (poker && slot < 0) {
            if (slot == kBoardSlot)
                board.community = std::move(cards);
            continue;
        }
        BoardSeat seat;
        seat.slot = slot;
        seat.cards = std::move(cards);
        seat.available = readAmount(in);
        seat.stake = readAmount(in);
        seat.gathered = readAmount(in);
        board.seats.push_back(std::move(seat));
    }
    if (poker)
        for (int& marker : board.markers)
            marker = in.byte();
    if (in.bad)
        return std::nullopt;
    return board;
}
} // namespace

// The board must fill the given bytes exactly, so the fields of a snapshot's head have to be cut
// off first.
std::optional<BoardBlock> readBoard(Variant variant, const QByteArray& fields)
{
    Reader in{fields};
    std::optional<BoardBlock> board = readBoardFrom(variant, in);
    return board ? done(in, *board) : std::nullopt;
}

QByteArray snapshotFields(Variant variant, const frames::TableSnapshot& head, const BoardBlock& board)
{
    QByteArray out = frames::snapshotHeadFields(head);
    // The board is left out when no hand is on; a receiver learns from the head's playing flag
    // whether to expect it.
    if (head.playing)
        out += boardFields(variant, board);
    return out;
}

QByteArray startMatchFrame(Variant variant, const BoardBlock& board)
{
    Fields f;
    // A count of zero for the list of byte and int32 pairs that readStartMatch skips ahead of the
    // board.
    f.byte(0);
    f.bytes += boardFields(variant, board);
    return frame("START_MATCH", f);
}

std::optional<BoardBlock> readStartMatch(Variant variant, const QByteArray& body)
{
    Reader in{body};
    const int values = in.count();
    for (int i = 0; i < values && !in.bad; ++i) {
        in.byte();
        in.int32();
    }
    std::optional<BoardBlock> board = readBoardFrom(variant, in);
    return board ? done(in, *board) : std::nullopt;
}

// Carries calls as well as raises, told apart by the type text.
QByteArray raiseFrame(const RaiseNews& news)
{
    return frame("RAISE", Fields().byte(news.slot).shortText(news.type).int32(wire32(news.stake)).int32(wire32(news.gathered)));
}

std::optional<RaiseNews> readRaise(const QByteArray& body)
{
    Reader in{body};
    RaiseNews news;
    news.slot = in.byte();
    news.type = in.shortText();
    news.stake = in.int32();
    news.gathered = in.int32();
    return done(in, news);
}

QByteArray checkFrame(int slot)
{
    return frame("CHECK", Fields().byte(slot));
}

QByteArray foldFrame(int slot)
{
    return frame("FOLD", Fields().byte(slot));
}

// Fits both CHECK and FOLD, whose bodies are the same single byte.
std::optional<int> readSlotOnly(const QByteArray& body)
{
    Reader in{body};
    const int slot = in.byte();
    return done(in, slot);
}

// Shares its command name with raiseFrame but has a body of one int32, so the two need separate
// readers.
QByteArray raiseRequest(qint32 amount)
{
    return frame("RAISE", Fields().int32(amount));
}

std::optional<qint32> readRaiseRequest(const QByteArray& body)
{
    Reader in{body};
    const qint32 amount = in.int32();
    return done(in, amount);
}

QByteArray dealFrame(const std::vector<int>& cards, std::int64_t pot)
{
    Fields f;
    writeByteList(f, cards);
    f.int32(wire32(pot));
    return frame("DEAL", f);
}

QByteArray moveFrame(const std::vector<int>& cards, int slot, std::int64_t pot)
{
    Fields f;
    writeByteList(f, cards);
    // Source slot and line, target slot, line and place, then the pot.
    f.byte(-1).byte(0).byte(slot).byte(kHandLine).byte(0).int32(wire32(pot));
    return frame("MOVE", f);
}

// Keeps the cards, the target slot and the pot. The other four place bytes are still read, because
// skipping one would shift the fields after it.
std::optional<MoveNews> readMove(const QByteArray& body)
{
    Reader in{body};
    MoveNews news;
    news.cards = in.byteList();
    in.byte();
    in.byte();
    news.slot = in.byte();
    in.byte();
    in.byte();
    news.pot = in.int32();
    return done(in, news);
}

QByteArray xiToShowFrame(int slot, const std::vector<int>& cards, const QString& handName)
{
    Fields f;
    f.byte(slot);
    writeByteList(f, cards);
    f.string(handName);
    return frame("SHOW_PLAYER_CARD", f);
}

// Uses the same command as xiToShowFrame with another layout: one frame covers all the shown seats
// and begins with the best one. The receiver has to know the variant to read it.
QByteArray pokerShowFrame(const PokerShowdown& showdown)
{
    Fields f;
    f.byte(showdown.bestSlot).string(showdown.bestName).byte(int(showdown.seats.size()));
    for (const ShownSeat& seat : showdown.seats) {
        f.byte(seat.slot);
        writeByteList(f, seat.cards);
        writeByteList(f, seat.best);
        f.string(seat.handName);
    }
    return frame("SHOW_PLAYER_CARD", f);
}

std::optional<PokerShowdown> readPokerShow(const QByteArray& body)
{
    Reader in{body};
    PokerShowdown s;
    s.bestSlot = in.byte();
    s.bestName = in.string();
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        ShownSeat seat;
        seat.slot = in.byte();
        seat.cards = in.byteList();
        seat.best = in.byteList();
        seat.handName = in.string();
        s.seats.push_back(std::move(seat));
    }
    return done(in, s);
}

// The shares come first, behind their count, and the pot last. Stakes, earnings and pot are each
// clamped on their own, so with very large amounts the shares need not add up to the pot.
QByteArray divideChipFrame(const Divide& divide)
{
    Fields f;
    f.byte(int(divide.shares.size()));
    for (const Share& share : divide.shares)
        f.byte(share.slot).int32(wire32(share.stake)).int32(wire32(share.earned));
    f.int32(wire32(divide.pot));
    return frame("DIVIDE_CHIP", f);
}

std::optional<Divide> readDivideChip(const QByteArray& body)
{
    Reader in{body};
    Divide d;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        Share share;
        share.slot = in.byte();
        share.stake = in.int32();
        share.earned = in.int32();
        d.shares.push_back(share);
    }
    d.pot = in.int32();
    return done(in, d);
}

// Money goes out as 64 bits here, so a slot's net result is not clamped as the stakes in the other
// frames are.
QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results, const QString& text)
{
    Fields f;
    f.byte(int(results.size()));
    for (const frames::SlotResult& r : results)
        f.byte(r.slot).byte(r.grade).int64(r.money);
    f.string(text);
    return frame("GAMEOVER", f);
}

std::optional<std::vector<frames::SlotResult>> readGameOver(const QByteArray& body)
{
    Reader in{body};
    std::vector<frames::SlotResult> results;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        frames::SlotResult r;
        r.slot = in.byte();
        r.grade = in.byte();
        r.money = in.int64();
        results.push_back(r);
    }
    // The text is read just to move past it; without this the position would stop short of the end
    // and done would refuse the frame.
    in.string();
    return done(in, results);
}

} // namespace demo::xitopoker
