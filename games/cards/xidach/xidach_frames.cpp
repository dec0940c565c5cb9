/*
 * Decodes the table's server frames into plain structs and turns a hand's point key into the text
 * to draw. Each reader takes its fields from the packet in sequence, so the order of the
 * statements is the wire format, and moving one would shift every value after it. Slots, cards and
 * amounts are passed on as read, without range checks. The readers keep no state between calls.
 */
#include "games/cards/xidach/xidach_frames.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_lines.h"

namespace games::cards::xidach {

namespace {
constexpr int kNumberDigits = 3;
} // namespace

Board Board::read(protocol::InPacket& frame, bool playing)
{
    Board board;
    // Without a match nothing is read: the board comes back empty and the packet's read position
    // stays where it was.
    if (!playing)
        return board;
    const int hands = frame.ReadByte();
    for (int i = 0; i < hands; ++i) {
        Hand h;
        h.slotId = frame.ReadByte();
        h.cards = readCardList(frame);
        h.pointKey = frame.ReadAsciiString();
        h.pointNumber = frame.ReadAsciiString();
        h.mark = frame.ReadAsciiString();
        board.hands.push_back(std::move(h));
    }
    // The bets follow the last hand directly, so each hand must be read in full, even fields
    // nobody needs, to reach this count.
    const int bets = frame.ReadByte();
    for (int i = 0; i < bets; ++i) {
        Bet b;
        b.slotId = frame.ReadByte();
        b.amount = frame.ReadInt();
        board.bets.push_back(b);
    }
    return board;
}

TakeCard TakeCard::read(protocol::InPacket& frame)
{
    TakeCard t;
    t.slotId = frame.ReadByte();
    t.card = frame.ReadByte();
    return t;
}

CardsMove CardsMove::read(protocol::InPacket& frame)
{
    CardsMove m;
    m.cards = readCardList(frame);
    m.sourceSlot = frame.ReadByte();
    m.sourceLine = frame.ReadByte();
    m.targetSlot = frame.ReadByte();
    m.targetLine = frame.ReadByte();
    m.targetIndex = frame.ReadByte();
    return m;
}

ShownHand ShownHand::read(protocol::InPacket& frame)
{
    ShownHand s;
    s.slotId = frame.ReadByte();
    s.cards = readCardList(frame);
    s.pointKey = frame.ReadAsciiString();
    s.pointNumber = frame.ReadAsciiString();
    return s;
}

DivideChip DivideChip::read(protocol::InPacket& frame)
{
    DivideChip d;
    d.dealerSlot = frame.ReadByte();
    // The count precedes its entries; zero leaves the list empty with the dealer's slot still set.
    const int n = frame.ReadByte();
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.slotId = frame.ReadByte();
        e.amount = frame.ReadInt();
        d.entries.push_back(e);
    }
    return d;
}

std::optional<PointText> pointText(const QString& key, const QString& number)
{
    struct Row {
        const char* key;
        const char* before; // followed by the number and " điểm"; null: the text alone
        const char* alone;
        int font;
    };
    static const Row rows[] = {
        {"point0", "Đủ - ", nullptr, 1},
        {"point-1", "Đủ - ", nullptr, 1},
        {"point-2", "Quắc - ", nullptr, 0},
        {"point-3", "Non - ", nullptr, 3},
        {"point5", "Ngũ linh - ", nullptr, 2},
        {"point10", nullptr, " Xì lát ", kBannerFont},
        {"point20", nullptr, " Xì bàng ", kBannerFont},
    };
    // The number comes from the server: a few digits at most are shown.
    QString digits;
    // The cut comes before the digit filter, so dropped characters use up places: "1234" gives
    // "123", while "-123" gives "12".
    for (QChar c : number.left(kNumberDigits))
        if (c.isDigit())
            digits.append(c);
    for (const Row& row : rows) {
        // Only an exact, case-sensitive match counts, so "point-1" never catches "point-10".
        if (key != QLatin1String(row.key))
            continue;
        if (!row.before)
            return PointText{QString::fromUtf8(row.alone), row.font};
        // With key "point-2" and number "23" this gives "Quắc - 23 điểm" in font 0.
        return PointText{QString::fromUtf8(row.before) + digits + QStringLiteral(" điểm"), row.font};
    }
    // An unknown or empty key yields no text at all, which callers must handle.
    return std::nullopt;
}

} // namespace games::cards::xidach
