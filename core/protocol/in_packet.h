#pragma once

#include "core/protocol/packet_header.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace protocol {

// Reads the fields of one received frame front to back, mirroring OutPacket's writers.
// Every read checks the bytes left first (length fields in 64-bit arithmetic) and throws
// ProtocolError instead of reading past the end, so any byte sequence is safe to feed in.
// Reads in place: the frame's bytes are shared with the caller's QByteArray, not copied.
class InPacket
{
public:
    // Reads from byte 2 on (the code bytes are the caller's business); throws for fewer than 2.
    explicit InPacket(const QByteArray& frame);

    // A signed byte, -128 to 127; with peek the byte stays unread.
    int ReadByte(bool peek = false);
    int ReadShort();
    qint32 ReadInt();
    qint64 ReadLong();
    // 16-bit count n, then n UTF-16 units high byte first. A count of 0 gives the empty text
    // and leaves one 0x00 byte at the end of the unread bytes: a read past the real end then
    // finds that zero instead of failing (long-standing reader behaviour, kept on purpose).
    QString ReadString();
    // ReadString that also logs the unit bytes as received and in little-endian order.
    QString ReadStringDebug(bool debug);
    // One unsigned length byte, then that many bytes; bytes above 127 read as "?".
    QString ReadAsciiString();
    // 32-bit count, then that many one-byte characters; the mirror of WriteAsciiStringLong.
    QString ReadAsciiStringLong();
    // 16-bit count n, then n signed bytes.
    QList<int> ReadByteList();
    // 16-bit count n, then n texts as ReadString reads them.
    QStringList ReadStringList();

    // 0x00 0x00 and then every unread byte, for a second independent reader of the rest.
    QByteArray WithKeyPrefix() const;

    qsizetype Remaining() const { return m_data.size() - m_pos + m_zeros; }

    const std::optional<PacketHeader>& Header() const { return m_header; }
    void SetHeader(const PacketHeader& header) { m_header = header; }

private:
    // Points at the next n bytes and consumes them; throws when fewer are left.
    const char* Take(qint64 n, const char* what);
    void Require(qint64 n, const char* what) const;
    int ReadCount(const char* what);
    QString ReadUtf16(int units, bool debug);
    // Makes the zero bytes left by empty texts real, for a read that reaches into them.
    void AppendZeros();

    QByteArray m_data;
    qsizetype m_pos = 0;
    // Zero bytes that follow the frame's own, one per empty text read (see ReadString).
    qsizetype m_zeros = 0;
    std::optional<PacketHeader> m_header;
};

} // namespace protocol
