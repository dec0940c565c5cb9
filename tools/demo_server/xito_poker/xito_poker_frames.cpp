/*
 * Turns table events and board states of the two poker variants into wire bytes and back. Writers
 * and readers mirror each other field by field, so the order on one side can't change without the
 * other. boardFields is the shared core: the snapshot and the match start append it, and
 * readBoardFrom decodes it for readBoard and readStartMatch. Readers pull fields through a
 * StrictReader and let readWhole decide whether the body is accepted. The variant is not written
 * into the block, so both sides have to pass the same one.
 */
#include "tools/demo_server/xito_poker/xito_poker_frames.h"

#include "tools/demo_server/frame_fields.h"

#include <limits>

namespace demo::xitopoker {

namespace {

constexpr int kHandLine = 1;
// Takes the place of a seat slot in the poker block, so a seat there needs a slot of 0 or more to
// be read back as a seat.
constexpr int kBoardSlot = -1;

void writeHandLine(Fields& f, const std::vector<int>& cards)
{
    if (cards.empty()) {
        f.byte(0);
        return;
    }
    // One line, its id, then -1 to say that the cards themselves follow; {3, 9} is written as 1,
    // 1, -1 and the byte list.
    f.byte(1).byte(kHandLine).byte(-1);
    frames::writeByteList(f, cards);
}

// The cards of line 1; other lines are read and dropped.
std::vector<int> readLines(frames::StrictReader& in)
{
    std::vector<int> hand;
    const int lines = in.count();
    for (int i = 0; i < lines && !in.bad; ++i) {
        const int id = in.byte();
        const int count = in.byte();
        // A count of 0 or more stands alone with no list behind it, so reading one here would eat
        // the next field.
        if (count >= 0)
            continue;
        std::vector<int> cards = in.byteList();
        if (id == kHandLine)
            hand = std::move(cards);
    }
    return hand;
}

std::int64_t readAmount(frames::StrictReader& in)
{
    return in.int32();
}

} // namespace

qint32 wire32(std::int64_t amount)
{
    // Clamping keeps the sign: 3000000000 is sent as 2147483647, where a plain cast would give
    // -1294967296.
    return qint32(std::clamp<std::int64_t>(amount, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QByteArray boardFields(Variant variant, const BoardBlock& board)
{
    Fields f;
    f.int32(wire32(board.first));
    const bool poker = variant == Variant::Poker;
    // The community cards count as one more entry and an empty board adds none, so this condition
    // has to match the one that guards the write below.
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
    // Markers are written even without seats, and Xì tố has none.
    if (poker)
        for (int marker : board.markers)
            f.byte(marker);
    return f.bytes;
}

namespace {
std::optional<BoardBlock> readBoardFrom(Variant variant, frames::StrictReader& in)
{
    BoardBlock board;
    const bool poker = variant == Variant::Poker;
    board.first = in.int32();
    const int entries = in.byte();
    if (!poker && entries < 1)
        return board;
    for (int i = 0; i < entries && !in.bad; ++i) {
        const int slot = in.byte();
        std::vector<int> cards = readLines(in);
        // A negative slot carries no amounts after its cards; one other than kBoardSlot has its
        // cards dropped.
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

std::optional<BoardBlock> readBoard(Variant variant, const QByteArray& fields)
{
    frames::StrictReader in{fields};
    std::optional<BoardBlock> board = readBoardFrom(variant, in);
    return board ? frames::readWhole(in, *board) : std::nullopt;
}

QByteArray snapshotFields(Variant variant, const frames::TableSnapshot& head, const BoardBlock& board)
{
    QByteArray out = frames::snapshotHeadFields(head);
    // The flag in the head tells a reader whether a board follows.
    if (head.playing)
        out += boardFields(variant, board);
    return out;
}

QByteArray startMatchFrame(Variant variant, const BoardBlock& board)
{
    Fields f;
    // An empty list of slot values still takes its place, as readStartMatch reads one before the
    // board.
    frames::writeSlotValues(f, {});
    f.bytes += boardFields(variant, board);
    return frames::commandFrame("START_MATCH", f);
}

std::optional<BoardBlock> readStartMatch(Variant variant, const QByteArray& body)
{
    frames::StrictReader in{body};
    frames::readSlotValues(in); // not kept
    std::optional<BoardBlock> board = readBoardFrom(variant, in);
    return board ? frames::readWhole(in, *board) : std::nullopt;
}

QByteArray raiseFrame(const RaiseNews& news)
{
    // Shares its command name with raiseRequest but not its body: this one is slot, type and two
    // amounts, the request a single int32.
    return frames::commandFrame("RAISE", Fields().byte(news.slot).shortText(news.type).int32(wire32(news.stake)).int32(wire32(news.gathered)));
}

std::optional<RaiseNews> readRaise(const QByteArray& body)
{
    frames::StrictReader in{body};
    RaiseNews news;
    news.slot = in.byte();
    news.type = in.shortText();
    news.stake = in.int32();
    news.gathered = in.int32();
    return frames::readWhole(in, news);
}

QByteArray checkFrame(int slot)
{
    return frames::commandFrame("CHECK", Fields().byte(slot));
}

QByteArray foldFrame(int slot)
{
    return frames::commandFrame("FOLD", Fields().byte(slot));
}

std::optional<int> readSlotOnly(const QByteArray& body)
{
    frames::StrictReader in{body};
    // Serves CHECK and FOLD alike, as their bodies are the same; the caller tells them apart by
    // the code.
    const int slot = in.byte();
    return frames::readWhole(in, slot);
}

QByteArray raiseRequest(qint32 amount)
{
    return frames::commandFrame("RAISE", Fields().int32(amount));
}

std::optional<qint32> readRaiseRequest(const QByteArray& body)
{
    frames::StrictReader in{body};
    const qint32 amount = in.int32();
    return frames::readWhole(in, amount);
}

QByteArray dealFrame(const std::vector<int>& cards, std::int64_t pot)
{
    Fields f;
    frames::writeByteList(f, cards);
    f.int32(wire32(pot));
    return frames::commandFrame("DEAL", f);
}

QByteArray moveFrame(const std::vector<int>& cards, int slot, std::int64_t pot)
{
    Fields f;
    frames::writeByteList(f, cards);
    // Source slot and line, target slot, line and place, then the pot.
    f.byte(-1).byte(0).byte(slot).byte(kHandLine).byte(0).int32(wire32(pot));
    return frames::commandFrame("MOVE", f);
}

std::optional<MoveNews> readMove(const QByteArray& body)
{
    frames::StrictReader in{body};
    MoveNews news;
    news.cards = in.byteList();
    // Source slot and line are passed over, and below the target line and place; their values are
    // not checked.
    in.byte();
    in.byte();
    news.slot = in.byte();
    in.byte();
    in.byte();
    news.pot = in.int32();
    return frames::readWhole(in, news);
}

QByteArray xiToShowFrame(int slot, const std::vector<int>& cards, const QString& handName)
{
    Fields f;
    f.byte(slot);
    frames::writeByteList(f, cards);
    f.string(handName);
    return frames::commandFrame("SHOW_PLAYER_CARD", f);
}

QByteArray pokerShowFrame(const PokerShowdown& showdown)
{
    Fields f;
    // Same command as xiToShowFrame with another layout, so the receiver has to know the variant.
    // The best hand and the seat count come before the seats.
    f.byte(showdown.bestSlot).string(showdown.bestName).byte(int(showdown.seats.size()));
    for (const ShownSeat& seat : showdown.seats) {
        f.byte(seat.slot);
        frames::writeByteList(f, seat.cards);
        frames::writeByteList(f, seat.best);
        f.string(seat.handName);
    }
    return frames::commandFrame("SHOW_PLAYER_CARD", f);
}

std::optional<PokerShowdown> readPokerShow(const QByteArray& body)
{
    frames::StrictReader in{body};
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
    return frames::readWhole(in, s);
}

QByteArray divideChipFrame(const Divide& divide)
{
    Fields f;
    f.byte(int(divide.shares.size()));
    for (const Share& share : divide.shares)
        f.byte(share.slot).int32(wire32(share.stake)).int32(wire32(share.earned));
    // The pot closes the body, after the shares, and is passed as given; it is not summed from
    // them.
    f.int32(wire32(divide.pot));
    return frames::commandFrame("DIVIDE_CHIP", f);
}

std::optional<Divide> readDivideChip(const QByteArray& body)
{
    frames::StrictReader in{body};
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
    return frames::readWhole(in, d);
}

QByteArray gameOverFrame(const std::vector<frames::SlotResult>& results, const QString& text)
{
    Fields f;
    frames::writeSlotResults(f, results);
    f.string(text);
    return frames::commandFrame("GAMEOVER", f);
}

std::optional<std::vector<frames::SlotResult>> readGameOver(const QByteArray& body)
{
    frames::StrictReader in{body};
    std::vector<frames::SlotResult> results = frames::readSlotResults(in);
    // The text is not returned, but skipping the read would leave its bytes behind for readWhole
    // to judge.
    in.string();
    return frames::readWhole(in, results);
}

} // namespace demo::xitopoker
