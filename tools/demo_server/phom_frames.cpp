/*
 * Writes a Phỏm match's card moves and final placings as MOVE and GAMEOVER frames, and reads them
 * back. The writers put the command code in front, while the readers expect the body without it. A
 * reader takes its fields in the writer's order, so the two change together.
 */
#include "tools/demo_server/phom_frames.h"

#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include <QtEndian>

namespace demo::phom::frames {

namespace {
QByteArray frame(const char* name, const Fields& fields)
{
    Fields out;
    out.int16(demo::frames::codeOf(name));
    out.append(fields);
    return out.bytes;
}

// Strict: a read past the end marks the body bad.
struct Strict {
    const QByteArray& body;
    qsizetype pos = 0;
    bool bad = false;

    // Once bad is set it stays set, and later reads give 0 without moving on. A reader can thus
    // take all its fields and check once, in done().
    bool has(qsizetype n)
    {
        if (bad || pos + n > body.size())
            bad = true;
        return !bad;
    }
    // Signed, so the deck's slot -1, sent as the byte 255, comes back as -1.
    int byte() { return has(1) ? qint8(body[pos++]) : 0; }
    int count16()
    {
        if (!has(2))
            return 0;
        const int n = qFromBigEndian<quint16>(body.constData() + pos);
        pos += 2;
        return n;
    }
    qint64 int64()
    {
        if (!has(8))
            return 0;
        const qint64 v = qFromBigEndian<qint64>(body.constData() + pos);
        pos += 8;
        return v;
    }
    std::vector<int> byteList()
    {
        const int n = count16();
        std::vector<int> out;
        for (int i = 0; i < n && has(1); ++i)
            out.push_back(byte());
        return out;
    }
    // Bytes left over are refused as well as missing ones.
    bool done() const { return !bad && pos == body.size(); }
};
} // namespace

QByteArray moveFrame(const CardMove& move)
{
    Fields f;
    f.int16(int(move.cards.size()));
    for (const int card : move.cards)
        f.byte(card);
    f.byte(move.fromSlot).byte(move.fromLine).byte(move.toSlot).byte(move.toLine).byte(move.index);
    return frame("MOVE", f);
}

std::optional<CardMove> readMove(const QByteArray& body)
{
    Strict in{body};
    CardMove move;
    move.cards = in.byteList();
    move.fromSlot = in.byte();
    move.fromLine = in.byte();
    move.toSlot = in.byte();
    move.toLine = in.byte();
    move.index = in.byte();
    if (!in.done())
        return std::nullopt;
    return move;
}

QByteArray gameOverFrame(const std::vector<Placing>& placings)
{
    Fields f;
    f.byte(int(placings.size()));
    for (const Placing& p : placings)
        f.byte(p.slot).byte(p.placing).int64(p.money);
    f.string(QString());
    return frame("GAMEOVER", f);
}

std::optional<std::vector<Placing>> readGameOver(const QByteArray& body)
{
    Strict in{body};
    std::vector<Placing> out;
    const int n = in.byte();
    // The count is a signed byte, so one above 127 arrives negative and is refused.
    if (n < 0)
        return std::nullopt;
    for (int i = 0; i < n && !in.bad; ++i) {
        Placing p;
        p.slot = in.byte();
        p.placing = in.byte();
        p.money = in.int64();
        out.push_back(p);
    }
    // The closing text is stepped over, not returned: a count of 3 units skips 6 bytes. A count
    // that runs past the end sets bad, and done() then refuses the body.
    const int units = in.count16();
    in.has(qsizetype(units) * 2);
    in.pos += qsizetype(units) * 2;
    if (!in.done())
        return std::nullopt;
    return out;
}

} // namespace demo::phom::frames
