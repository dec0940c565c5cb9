/*
 * Turns the Mậu binh table's data into wire frames and reads such bodies back. A writer gathers
 * its values in Fields and frame() puts the command code in front; a reader takes the body after
 * that code, pulls the values out through Strict and gives nullopt unless the whole body fits
 * exactly. Nothing on the wire names a field, so writer and reader of a command must keep the same
 * order and widths. dropPairs converts the match's own comparison results into the form dropFrame
 * writes.
 */
#include "tools/demo_server/maubinh_frames.h"

#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include <QtEndian>

namespace demo::frames {

namespace {

QByteArray frame(const char* name, const Fields& fields)
{
    Fields out;
    out.int16(codeOf(name));
    out.append(fields);
    return out.bytes;
}

void writeList(Fields& f, const std::vector<int>& cards)
{
    f.int16(int(cards.size()));
    for (int card : cards)
        f.byte(card);
}

// Strict: a read past the end marks the body bad; done() also wants nothing left over.
struct Strict {
    const QByteArray& body;
    qsizetype pos = 0;
    // Sticky: once set, has() refuses every later read, which then yields 0 or an empty value.
    // Readers can therefore run through all their fields and ask done() once at the end.
    bool bad = false;

    bool has(qsizetype n)
    {
        if (bad || n < 0 || pos + n > body.size())
            bad = true;
        return !bad;
    }
    int byte() { return has(1) ? qint8(body[pos++]) : 0; }
    int int16()
    {
        if (!has(2))
            return 0;
        const int v = qFromBigEndian<qint16>(body.constData() + pos);
        pos += 2;
        return v;
    }
    qint64 int64()
    {
        if (!has(8))
            return 0;
        const qint64 v = qFromBigEndian<qint64>(body.constData() + pos);
        pos += 8;
        return v;
    }
    // Counts are signed bytes, so 127 is the largest; 0x80 reads as -128 and spoils the body.
    // Returning 0 then keeps the caller's loop from starting.
    int count()
    {
        const int n = byte();
        if (n < 0)
            bad = true;
        return bad ? 0 : n;
    }
    QByteArray shortText()
    {
        // Unlike count(), this length is unsigned and reaches 255. If the length byte itself is
        // missing, n is 0 and has(0) still fails because bad is set.
        const qsizetype n = has(1) ? quint8(body[pos++]) : 0;
        if (!has(n))
            return {};
        const QByteArray text = body.mid(pos, n);
        pos += n;
        return text;
    }
    QString string()
    {
        // The length counts UTF-16 units of two bytes: 3 units need 6 bytes. The cast keeps it
        // from going negative, so 0xFFFF means 65535 units and fails the size test unless 131070
        // bytes follow. That one test covers the loop, which reads unchecked.
        const qsizetype units = quint16(int16());
        if (!has(units * 2))
            return {};
        QString text;
        for (qsizetype i = 0; i < units; ++i, pos += 2)
            text.append(QChar(qFromBigEndian<quint16>(body.constData() + pos)));
        return text;
    }
    std::vector<int> list()
    {
        // The count takes two bytes but each card one, matching writeList. The length is tested
        // before anything is appended, so a false count costs no memory.
        const qsizetype n = quint16(int16());
        std::vector<int> out;
        if (!has(n))
            return out;
        for (qsizetype i = 0; i < n; ++i)
            out.push_back(qint8(body[pos++]));
        return out;
    }
    bool done() const { return !bad && pos == body.size(); }
};

} // namespace

QByteArray maubinhShownFrame(const MaubinhShown& shown)
{
    Fields f;
    f.byte(shown.slot);
    writeList(f, shown.cards);
    f.shortText(shown.instantWin).int16(shown.extra);
    return frame("SHOW_PLAYER_CARD", f);
}

std::optional<MaubinhShown> readMaubinhShown(const QByteArray& body)
{
    Strict in{body};
    MaubinhShown s;
    s.slot = in.byte();
    s.cards = in.list();
    s.instantWin = in.shortText();
    s.extra = in.int16();
    return in.done() ? std::optional(s) : std::nullopt;
}

QByteArray dropFrame(const std::vector<DropPair>& pairs)
{
    Fields f;
    f.byte(int(pairs.size()));
    // Three levels nest here, pairs, entries and bands, each led by a one-byte count that readDrop
    // needs to know where the level ends.
    for (const DropPair& pair : pairs) {
        f.byte(int(pair.size()));
        for (const DropEntry& e : pair) {
            f.byte(e.slot).shortText(e.title).shortText(e.sub).byte(e.point).byte(int(e.bands.size()));
            for (const DropBand& b : e.bands)
                f.byte(b.band).string(b.name).byte(b.point);
        }
    }
    return frame("DROP", f);
}

std::optional<std::vector<DropPair>> readDrop(const QByteArray& body)
{
    Strict in{body};
    std::vector<DropPair> pairs;
    const int n = in.count();
    // Testing bad on each level stops the loops at the first failed read, whatever the counts
    // promised; done() then discards the partly filled pairs.
    for (int i = 0; i < n && !in.bad; ++i) {
        DropPair pair;
        const int m = in.count();
        for (int j = 0; j < m && !in.bad; ++j) {
            DropEntry e;
            e.slot = in.byte();
            e.title = in.shortText();
            e.sub = in.shortText();
            e.point = in.byte();
            const int bands = in.count();
            for (int k = 0; k < bands && !in.bad; ++k) {
                DropBand b;
                b.band = in.byte();
                b.name = in.string();
                b.point = in.byte();
                e.bands.push_back(std::move(b));
            }
            pair.push_back(std::move(e));
        }
        pairs.push_back(std::move(pair));
    }
    return in.done() ? std::optional(pairs) : std::nullopt;
}

std::vector<DropPair> dropPairs(const std::vector<std::pair<maubinh::PairEntry, maubinh::PairEntry>>& pairs)
{
    // The sub text is not set here and goes out with its default.
    const auto entry = [](const maubinh::PairEntry& e) {
        DropEntry out;
        out.slot = e.slot;
        out.title = QByteArray::fromStdString(e.title);
        out.point = e.point;
        for (const maubinh::BandOutcome& b : e.bands)
            out.bands.push_back({b.band, QString::fromStdString(b.name), b.point});
        return out;
    };
    std::vector<DropPair> out;
    for (const auto& [first, second] : pairs)
        out.push_back({entry(first), entry(second)});
    return out;
}

QByteArray maubinhGameOverFrame(const std::vector<MaubinhResult>& results, const QString& text)
{
    Fields f;
    f.byte(int(results.size()));
    for (const MaubinhResult& r : results)
        f.byte(r.slot).byte(r.rank).int64(r.money);
    f.string(text);
    return frame("GAMEOVER", f);
}

std::optional<std::vector<MaubinhResult>> readMaubinhGameOver(const QByteArray& body)
{
    Strict in{body};
    std::vector<MaubinhResult> results;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        MaubinhResult r;
        r.slot = in.byte();
        r.rank = in.byte();
        r.money = in.int64();
        results.push_back(r);
    }
    // The closing text is not returned, but it has to be consumed or done() would see leftover
    // bytes and reject a good frame.
    in.string();
    return in.done() ? std::optional(results) : std::nullopt;
}

QByteArray submitFrame(const maubinh::rules::Bands& bands)
{
    Fields f;
    f.byte(int(bands.size()));
    for (const auto& band : bands)
        writeList(f, band);
    return frame("SUBMIT", f);
}

std::optional<maubinh::rules::Bands> readSubmit(const QByteArray& body)
{
    Strict in{body};
    // The band count must match exactly, because the loop below reads as many lists as Bands holds
    // and not as many as the body claims. Card values and band sizes are not looked at here, so
    // the caller has to judge the arrangement.
    if (in.byte() != maubinh::rules::kBands)
        return std::nullopt;
    maubinh::rules::Bands bands;
    for (auto& band : bands)
        band = in.list();
    return in.done() ? std::optional(bands) : std::nullopt;
}

} // namespace demo::frames
