#include "core/protocol/in_packet.h"

#include "core/protocol/protocol_log.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"

#include <QtEndian>

#include <cstring>
#include <string>

namespace protocol {

namespace {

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
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qint64 i = 0; i < length; ++i) {
        const quint8 byte = quint8(bytes[i]);
        out[i] = byte < 0x80 ? char16_t(byte) : u'?';
    }
    return text;
}

// Kept out of line so the bound checks on every read stay a compare and a branch.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowTooShort(const char* what, qint64 n, qsizetype left)
{
    throw ProtocolError(std::string(what) + ": needs " + std::to_string(n) + " bytes, " + std::to_string(left)
                        + " left");
}

} // namespace

inline void InPacket::Require(qint64 n, const char* what) const
{
    if (n < 0 || n > qint64(Remaining())) [[unlikely]]
        ThrowTooShort(what, n, Remaining());
}

inline const char* InPacket::Take(qint64 n, const char* what)
{
    Require(n, what);
    if (n > m_data.size() - m_pos) [[unlikely]]
        AppendZeros();
    const char* bytes = m_data.constData() + m_pos;
    m_pos += qsizetype(n);
    return bytes;
}

InPacket::InPacket(const QByteArray& frame)
{
    if (frame.size() < 2)
        throw ProtocolError("frame of " + std::to_string(frame.size()) + " bytes has no command code");
    m_data = frame;
    m_pos = 2;
    // Bytes borrowed through fromRawData belong to the caller and may go away: own a copy.
    if (!m_data.data_ptr().isMutable()) {
        m_data = QByteArray(frame.constData() + 2, frame.size() - 2);
        m_pos = 0;
    }
}

int InPacket::ReadByte(bool peek)
{
    if (!peek)
        return qint8(*Take(1, "ReadByte"));
    Require(1, "ReadByte");
    return m_pos < m_data.size() ? qint8(m_data.constData()[m_pos]) : 0;
}

int InPacket::ReadShort()
{
    return qFromBigEndian<qint16>(Take(2, "ReadShort"));
}

qint32 InPacket::ReadInt()
{
    return qFromBigEndian<qint32>(Take(4, "ReadInt"));
}

qint64 InPacket::ReadLong()
{
    return qFromBigEndian<qint64>(Take(8, "ReadLong"));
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
        ++m_zeros;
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
    QList<int> values(count);
    int* out = values.data();
    for (int i = 0; i < count; ++i)
        out[i] = qint8(bytes[i]);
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
    QByteArray copy(2 + Remaining(), '\0');
    std::memcpy(copy.data() + 2, m_data.constData() + m_pos, size_t(m_data.size() - m_pos));
    return copy;
}

void InPacket::AppendZeros()
{
    m_data = m_data.sliced(m_pos) + QByteArray(m_zeros, '\0');
    m_pos = 0;
    m_zeros = 0;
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
    // Swapped inline: texts are short, and a loop the compiler widens beats a library call.
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (int i = 0; i < units; ++i)
        out[i] = qFromBigEndian<char16_t>(bytes + 2 * i);
    // The byte copies are only made when the lines are written.
    if (debug && lcPacket().isDebugEnabled()) {
        QByteArray received(bytes, qsizetype(byteCount));
        qCDebug(lcPacket).noquote() << DebugBytesLine(received);
        OutPacket::SwapBytePairs(received);
        qCDebug(lcPacket).noquote() << DebugBytesLine(received);
    }
    return text;
}

} // namespace protocol
