/*
 * Encodes single fields, numbers high byte first, as byte arrays that tests join with + into a
 * frame's body.
 */
#include "tests/support/wire_fields.h"

#include <QtEndian>

namespace testsupport::wire {

QByteArray byte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

// 300 becomes 0x01 0x2C; byte() drops the higher bits.
QByteArray int16(int value)
{
    return byte(value >> 8) + byte(value);
}

QByteArray int32(qint32 value)
{
    QByteArray out(4, 0);
    qToBigEndian(value, out.data());
    return out;
}

QByteArray int64(qint64 value)
{
    QByteArray out(8, 0);
    qToBigEndian(value, out.data());
    return out;
}

QByteArray ascii(const QByteArray& text)
{
    return byte(int(text.size())) + text;
}

QByteArray asciiLong(const QByteArray& text)
{
    return int32(qint32(text.size())) + text;
}

// The count is in units, not bytes: "Bình" gives 4, then 8 bytes.
QByteArray str(const QString& text)
{
    QByteArray out = int16(int(text.size()));
    for (const QChar c : text)
        out += int16(c.unicode());
    return out;
}

} // namespace testsupport::wire
