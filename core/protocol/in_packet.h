#pragma once

#include "core/protocol/packet_header.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <optional>

namespace protocol {

// Reads the fields of one received frame front to back, mirroring OutPacket's writers.
// Every read checks the bytes left first (length fields in 64-bit arithmetic) and throws
// ProtocolError instead of reading past the end, so any byte sequence is safe to feed in.
// Reads in place: the frame's bytes are shared with the caller's QByteArray, not copied, and
// the texts and byte lists handed out share a few blocks instead of one allocation each.
class InPacket
{
public:
    // Reads from byte 2 on (the code bytes are the caller's business); throws for fewer than 2.
    explicit InPacket(const QByteArray& frame);

    // A signed byte, -128 to 127; with peek the byte stays unread.
    int ReadByte(bool peek = false)
    {
        if (peek) [[unlikely]]
            return PeekByte();
        return qint8(*Take(1, "ReadByte"));
    }
    // The numbers are read inline: a frame holds many, and each is a compare and a load.
    int ReadShort() { return qFromBigEndian<qint16>(Take(2, "ReadShort")); }
    qint32 ReadInt() { return qFromBigEndian<qint32>(Take(4, "ReadInt")); }
    qint64 ReadLong() { return qFromBigEndian<qint64>(Take(8, "ReadLong")); }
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
    // The frame's texts and byte lists are cut from shared blocks, so that reading a text
    // neither allocates nor touches an atomic count (a byte list pays for QList copying its
    // reference): a block is made holding a reference for every slice that can fit it, and
    // each slice takes one. A text or list kept after its frame keeps its block (its own size
    // and 8 KB more at most) alive; one changed later detaches as any shared Qt container does.
    template <class T>
    class SliceBlock
    {
    public:
        SliceBlock() = default;
        // A copied reader cuts its slices from blocks of its own.
        SliceBlock(const SliceBlock&) noexcept {}
        SliceBlock& operator=(const SliceBlock& other) noexcept;
        SliceBlock(SliceBlock&& other) noexcept;
        SliceBlock& operator=(SliceBlock&& other) noexcept;
        ~SliceBlock() { Release(); }

        // Room for n elements; `later` bounds what every later slice of the frame needs together.
        T* Reserve(qsizetype n, qsizetype later)
        {
            if (n > m_room || m_refs == 0) [[unlikely]]
                Renew(n, later);
            return m_free;
        }
        // The first `size` of the n elements just reserved and written, as an array of the block.
        QArrayDataPointer<T> Commit(qsizetype n, qsizetype size)
        {
            T* at = m_free;
            m_free += n;
            m_room -= n;
            --m_refs;
            return QArrayDataPointer<T>(m_block, at, size);
        }

    private:
        void Renew(qsizetype n, qsizetype later);
        void Release() noexcept;

        QTypedArrayData<T>* m_block = nullptr;
        T* m_free = nullptr;
        qsizetype m_room = 0;
        // References to m_block held for slices not read yet.
        int m_refs = 0;
    };

    // Points at the next n bytes and consumes them; throws when fewer are left.
    const char* Take(qint64 n, const char* what)
    {
        // One unsigned compare: a negative n, a read into the zeros and one past the end all take the slow path.
        if (quint64(n) > quint64(m_data.size() - m_pos)) [[unlikely]]
            TakeSlow(n, what);
        const char* bytes = m_data.constData() + m_pos;
        m_pos += qsizetype(n);
        return bytes;
    }
    // Take's rare path: the read reaches into the zeros of empty texts, or past the end.
    void TakeSlow(qint64 n, const char* what);
    int PeekByte() const;
    void Require(qint64 n, const char* what) const;
    int ReadCount(const char* what);
    QString ReadUtf16(int units, bool debug);
    QString ReadAscii(qint64 length, const char* what);
    // Makes the zero bytes left by empty texts real, for a read that reaches into them.
    void AppendZeros();

    QByteArray m_data;
    qsizetype m_pos = 0;
    // Zero bytes that follow the frame's own, one per empty text read (see ReadString).
    qsizetype m_zeros = 0;
    std::optional<PacketHeader> m_header;
    SliceBlock<char16_t> m_texts;
    SliceBlock<int> m_lists;
};

} // namespace protocol
