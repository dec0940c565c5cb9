#include "core/protocol/in_packet.h"

#include "core/protocol/protocol_log.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"

#include <string>

namespace protocol {

namespace {

quint64 BigEndian(const char* bytes, int count)
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

// The debug reader's log line: every byte in decimal, each followed by ",".
QString DebugBytesLine(const QByteArray& bytes)
{
    QString line = QStringLiteral("IN RA NE");
    if (bytes.isEmpty())
        return line + QStringLiteral("KHONG CO DATA");
    for (char byte : bytes)
        line += QString::number(quint8(byte)) + QLatin1Char(',');
    return line;
}

// One character per byte; a byte outside ASCII cannot be told apart, so it reads as "?".
QString DecodeAscii(const char* bytes, qint64 length)
{
    QString text(qsizetype(length), Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i) {
        const quint8 byte = quint8(bytes[i]);
        text[qsizetype(i)] = byte < 0x80 ? QChar(byte) : QLatin1Char('?');
    }
    return text;
}

} // namespace

InPacket::InPacket(const QByteArray& frame)
{
    if (frame.size() < 2)
        throw ProtocolError("frame of " + std::to_string(frame.size()) + " bytes has no command code");
    m_data = frame.mid(2);
}

int InPacket::ReadByte(bool peek)
{
    Require(1, "ReadByte");
    const int value = qint8(m_data[m_pos]);
    if (!peek)
        ++m_pos;
    return value;
}

int InPacket::ReadShort()
{
    return qint16(quint16(BigEndian(Take(2, "ReadShort"), 2)));
}

qint32 InPacket::ReadInt()
{
    return qint32(quint32(BigEndian(Take(4, "ReadInt"), 4)));
}

qint64 InPacket::ReadLong()
{
    return qint64(BigEndian(Take(8, "ReadLong"), 8));
}

QString InPacket::ReadString()
{
    return ReadStringDebug(false);
}

QString InPacket::ReadStringDebug(bool debug)
{
    const int units = ReadCount("ReadString");
    if (units == 0) {
        if (debug) {
            qCDebug(lcPacket).noquote() << DebugBytesLine({});
            qCDebug(lcPacket).noquote() << DebugBytesLine({});
        }
        // Frames are read as they always were: an empty text leaves a zero byte behind.
        m_data.append('\0');
        return QString();
    }
    return ReadUtf16(units, debug);
}

QString InPacket::ReadAsciiString()
{
    const qint64 length = quint8(*Take(1, "ReadAsciiString length"));
    const char* bytes = Take(length, "ReadAsciiString");
    return DecodeAscii(bytes, length);
}

QString InPacket::ReadAsciiStringLong()
{
    const qint64 length = ReadInt();
    if (length < 0)
        throw ProtocolError("ReadAsciiStringLong: negative length " + std::to_string(length));
    const char* bytes = Take(length, "ReadAsciiStringLong");
    return DecodeAscii(bytes, length);
}

QList<int> InPacket::ReadByteList()
{
    const int count = ReadCount("ReadByteList");
    const char* bytes = Take(count, "ReadByteList");
    QList<int> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(qint8(bytes[i]));
    return values;
}

QStringList InPacket::ReadStringList()
{
    const int count = ReadCount("ReadStringList");
    // Every text takes at least one byte net (an empty one takes two and leaves one),
    // so a count above the bytes left can never be satisfied: refuse it before looping.
    Require(count, "ReadStringList");
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(ReadString());
    return texts;
}

QByteArray InPacket::WithKeyPrefix() const
{
    QByteArray copy(2, '\0');
    copy.append(m_data.constData() + m_pos, Remaining());
    return copy;
}

const char* InPacket::Take(qint64 n, const char* what)
{
    Require(n, what);
    const char* bytes = m_data.constData() + m_pos;
    m_pos += qsizetype(n);
    return bytes;
}

void InPacket::Require(qint64 n, const char* what) const
{
    if (n < 0 || n > qint64(Remaining())) {
        throw ProtocolError(std::string(what) + ": needs " + std::to_string(n) + " bytes, "
                            + std::to_string(Remaining()) + " left");
    }
}

int InPacket::ReadCount(const char* what)
{
    const int count = ReadShort();
    if (count < 0)
        throw ProtocolError(std::string(what) + ": negative count " + std::to_string(count));
    return count;
}

QString InPacket::ReadUtf16(int units, bool debug)
{
    const qint64 byteCount = 2 * qint64(units);
    const char* bytes = Take(byteCount, "ReadString");
    QString text(units, Qt::Uninitialized);
    for (int i = 0; i < units; ++i)
        text[i] = QChar(char16_t(BigEndian(bytes + 2 * i, 2)));
    if (debug) {
        QByteArray received(bytes, qsizetype(byteCount));
        qCDebug(lcPacket).noquote() << DebugBytesLine(received);
        OutPacket::SwapBytePairs(received);
        qCDebug(lcPacket).noquote() << DebugBytesLine(received);
    }
    return text;
}

} // namespace protocol
