/*
 * Turns the table's incoming frames into plain values, and result codes and points into display
 * texts. Each reader takes its fields strictly in the order they were sent, so swapping two reads
 * would misread everything after them. The comparison reader builds the entries that are later
 * asked for their total or for one band.
 */
#include "games/cards/maubinh/maubinh_frames.h"

#include "core/protocol/in_packet.h"

#include <QHash>
#include <algorithm>

namespace games::cards::maubinh {

BandBoard BandBoard::read(protocol::InPacket& frame)
{
    if (frame.Remaining() <= 0)
        return {};
    return {BoardLines::read(frame, true)};
}

ShownHand ShownHand::read(protocol::InPacket& frame)
{
    ShownHand shown;
    shown.slotId = frame.ReadByte();
    shown.cards = readCardList(frame);
    shown.instantWin = frame.ReadAsciiString();
    // This value is not kept, but it must still be read to move the frame past it.
    frame.ReadShort();
    return shown;
}

int CompareEntry::total() const
{
    // An entry without bands, such as an instant win, totals just its own points; 3 points with
    // bands 1, 1 and 1 make 6.
    int sum = point;
    for (const BandOutcome& b : bands)
        sum += b.bandPoint;
    return sum;
}

const BandOutcome* CompareEntry::band(int index) const
{
    // Searches by the stored index, since bands keep message order and some may be absent. The
    // pointer leads into `bands` and lasts only until that vector changes.
    const auto it = std::find_if(bands.begin(), bands.end(), [index](const BandOutcome& b) { return b.bandIndex == index; });
    return it == bands.end() ? nullptr : &*it;
}

Comparison Comparison::read(protocol::InPacket& frame)
{
    Comparison c;
    const int pairs = frame.ReadByte();
    for (int i = 0; i < pairs; ++i) {
        const int entries = frame.ReadByte();
        // Entries alternate between the two sides, so pairing them by position relies on two
        // entries for each pair.
        for (int j = 0; j < entries; ++j) {
            CompareEntry e;
            e.slotId = frame.ReadByte();
            e.title = frame.ReadAsciiString();
            e.sub = frame.ReadAsciiString();
            e.point = frame.ReadByte();
            const int bands = frame.ReadByte();
            for (int k = 0; k < bands; ++k) {
                BandOutcome b;
                // Bands are counted from 1 in the frame and from 0 here.
                b.bandIndex = frame.ReadByte() - 1;
                b.bandName = frame.ReadString();
                b.bandPoint = frame.ReadByte();
                b.slotId = e.slotId;
                e.bands.push_back(std::move(b));
            }
            (j % 2 == 0 ? c.first : c.second).push_back(std::move(e));
        }
    }
    return c;
}

QString instantWinText(const QString& code)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("FullStraight"), QStringLiteral("SẢNH RỒNG")},
        {QStringLiteral("FullStraightFlush"), QStringLiteral("SẢNH RỒNG ĐỒNG HOA")},
        {QStringLiteral("SixPair"), QStringLiteral("LỤC PHÉ BÔN")},
        {QStringLiteral("FivePairAndATriple"), QStringLiteral("5 ĐÔI & 1 SÁM CÔ")},
        {QStringLiteral("AllFlush"), QStringLiteral("3 CÁI THÙNG")},
        {QStringLiteral("AllStraight"), QStringLiteral("3 CÁI SẢNH")},
    };
    return texts.value(code, QStringLiteral("THẮNG TRẮNG"));
}

QString rankingText(int ranking)
{
    switch (ranking) {
    case 1: return QStringLiteral("NHẤT");
    case 2: return QStringLiteral("NHÌ");
    case 3: return QStringLiteral("BA");
    case 4: return QStringLiteral("BÉT");
    default: return {};
    }
}

ChiText chiText(int chi)
{
    if (chi >= 1)
        return {QStringLiteral("+ %1 Chi").arg(chi), ChiLook::Gain};
    // A negative number brings its own minus sign, so -2 gives "-2 Chi", while 3 needs the written
    // plus: "+ 3 Chi".
    if (chi < 0)
        return {QStringLiteral("%1 Chi").arg(chi), ChiLook::Loss};
    return {QStringLiteral("\nHòa"), ChiLook::Draw};
}

} // namespace games::cards::maubinh
