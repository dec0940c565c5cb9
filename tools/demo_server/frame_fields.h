#pragma once

// What every writer and reader of table frames needs: the frame head, a card list, the result
// rows of "GAMEOVER", and a strict reader (a frame that is short or has bytes left over is
// refused whole, never read in part).

#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <optional>
#include <vector>

namespace demo::frames {

// Reads fields strictly: a read past the end marks the body bad and gives zeros from then on.
struct StrictReader {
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
    int byte()
    {
        return has(1) ? qint8(body[pos++]) : 0;
    }
    template <class T>
    T big()
    {
        if (!has(qsizetype(sizeof(T))))
            return 0;
        const T v = qFromBigEndian<T>(body.constData() + pos);
        pos += qsizetype(sizeof(T));
        return v;
    }
    int int16() { return big<qint16>(); }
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
        const qsizetype units = quint16(big<qint16>());
        if (!has(units * 2))
            return {};
        QString text;
        text.reserve(units);
        for (qsizetype i = 0; i < units; ++i, pos += 2)
            text.append(QChar(qFromBigEndian<quint16>(body.constData() + pos)));
        return text;
    }
    // A 16-bit count, then one byte a card.
    std::vector<int> byteList()
    {
        const qsizetype count = quint16(big<qint16>());
        std::vector<int> out;
        if (!has(count))
            return out;
        out.reserve(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            out.push_back(qint8(body[pos++]));
        return out;
    }
    // A count that must not be negative.
    int count()
    {
        const int n = byte();
        if (n < 0)
            bad = true;
        return bad ? 0 : n;
    }
    bool complete() const { return !bad && pos == body.size(); }
};

// The value read, when the whole body was read and nothing more.
template <class T>
std::optional<T> readWhole(const StrictReader& in, T value)
{
    if (!in.complete())
        return std::nullopt;
    return value;
}

// A whole frame: the command's code, then its fields.
inline QByteArray commandFrame(const char* name, const Fields& fields = {})
{
    Fields out;
    out.int16(codeOf(name));
    out.append(fields);
    return out.bytes;
}

inline void writeByteList(Fields& f, const std::vector<int>& cards)
{
    f.int16(int(cards.size()));
    for (int card : cards)
        f.byte(card);
}

// The per-slot numbers of the snapshot and the start of a match: a count, then slot and value.
inline void writeSlotValues(Fields& f, const SlotValues& values)
{
    f.byte(int(values.size()));
    for (const auto& [slot, value] : values)
        f.byte(slot).int32(value);
}

inline SlotValues readSlotValues(StrictReader& in)
{
    SlotValues values;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        const int slot = in.byte();
        values.emplace_back(slot, in.int32());
    }
    return values;
}

// The rows of "GAMEOVER": a count, then slot, grade and money a row.
inline void writeSlotResults(Fields& f, const std::vector<SlotResult>& results)
{
    f.byte(int(results.size()));
    for (const SlotResult& r : results)
        f.byte(r.slot).byte(r.grade).int64(r.money);
}

inline std::vector<SlotResult> readSlotResults(StrictReader& in)
{
    std::vector<SlotResult> results;
    const int n = in.count();
    for (int i = 0; i < n && !in.bad; ++i) {
        SlotResult r;
        r.slot = in.byte();
        r.grade = in.byte();
        r.money = in.int64();
        results.push_back(r);
    }
    return results;
}

} // namespace demo::frames
