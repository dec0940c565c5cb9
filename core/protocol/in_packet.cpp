#include "core/protocol/in_packet.h"

#include "core/protocol/protocol_log.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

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
void WidenAscii(const char* bytes, qsizetype length, char16_t* out)
{
    for (qsizetype i = 0; i < length; ++i) {
        const quint8 byte = quint8(bytes[i]);
        out[i] = byte < 0x80 ? char16_t(byte) : u'?';
    }
}

// A block holds the slices of a few KB of frame; a longer frame gets more than one.
constexpr qsizetype kSliceBlockBytes = 8192;

// Kept out of line so the bound checks on every read stay a compare and a branch.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowTooShort(const char* what, qint64 n, qsizetype left)
{
    throw ProtocolError(std::string(what) + ": needs " + std::to_string(n) + " bytes, " + std::to_string(left)
                        + " left");
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowNegativeCount(const char* what, int count)
{
    throw ProtocolError(std::string(what) + ": negative count " + std::to_string(count));
}

// The debug reader's two lines for a text's unit bytes, as received and pair-swapped. Out of
// line so that the common read keeps a small frame.
[[gnu::noinline, gnu::cold]] void LogUnitBytes(const char* bytes, qint64 byteCount)
{
    QByteArray received(bytes, qsizetype(byteCount));
    qCDebug(lcPacket).noquote() << DebugBytesLine(received);
    OutPacket::SwapBytePairs(received);
    qCDebug(lcPacket).noquote() << DebugBytesLine(received);
}

} // namespace

inline void InPacket::Require(qint64 n, const char* what) const
{
    if (n < 0 || n > qint64(Remaining())) [[unlikely]]
        ThrowTooShort(what, n, Remaining());
}

inline int InPacket::ReadCount(const char* what)
{
    const int count = ReadShort();
    if (count < 0) [[unlikely]]
        ThrowNegativeCount(what, count);
    return count;
}

void InPacket::TakeSlow(qint64 n, const char* what)
{
    Require(n, what);
    AppendZeros();
}

template <class T>
InPacket::SliceBlock<T>& InPacket::SliceBlock<T>::operator=(const SliceBlock& other) noexcept
{
    if (this != &other)
        Release();
    return *this;
}

template <class T>
InPacket::SliceBlock<T>::SliceBlock(SliceBlock&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr))
    , m_free(std::exchange(other.m_free, nullptr))
    , m_room(std::exchange(other.m_room, 0))
    , m_refs(std::exchange(other.m_refs, 0))
{
}

template <class T>
InPacket::SliceBlock<T>& InPacket::SliceBlock<T>::operator=(SliceBlock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_block = std::exchange(other.m_block, nullptr);
        m_free = std::exchange(other.m_free, nullptr);
        m_room = std::exchange(other.m_room, 0);
        m_refs = std::exchange(other.m_refs, 0);
    }
    return *this;
}

template <class T>
void InPacket::SliceBlock<T>::Renew(qsizetype n, qsizetype later)
{
    Release();
    const qsizetype capacity = n + std::min(later, qsizetype(kSliceBlockBytes / sizeof(T)));
    auto [block, data] = QTypedArrayData<T>::allocate(capacity);
    if (!block)
        qBadAlloc();
    // Every slice takes one element or more, so a reference per element is never short.
    m_refs = int(std::min<qsizetype>(capacity, std::numeric_limits<int>::max()));
    // Not yet shared with anyone, so the count is set, not added to.
    block->ref_.storeRelaxed(m_refs);
    m_block = block;
    m_free = data;
    m_room = capacity;
}

template <class T>
void InPacket::SliceBlock<T>::Release() noexcept
{
    // The references no slice took are given back at once; the last owner frees the block.
    if (m_block && m_refs > 0 && m_block->ref_.fetchAndSubOrdered(m_refs) == m_refs)
        QTypedArrayData<T>::deallocate(m_block);
    m_block = nullptr;
    m_free = nullptr;
    m_room = 0;
    m_refs = 0;
}

template class InPacket::SliceBlock<char16_t>;
template class InPacket::SliceBlock<int>;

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

int InPacket::PeekByte() const
{
    Require(1, "ReadByte");
    return m_pos < m_data.size() ? qint8(m_data.constData()[m_pos]) : 0;
}

QString InPacket::ReadString()
{
    const int units = ReadCount("ReadString");
    if (units == 0) {
        // Frames are read as they always were: an empty text leaves a zero byte behind.
        ++m_zeros;
        return QString();
    }
    return ReadUtf16(units, false);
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
    return ReadAscii(length, "ReadAsciiString");
}

QString InPacket::ReadAsciiStringLong()
{
    const qint64 length = ReadInt();
    if (length < 0)
        throw ProtocolError("ReadAsciiStringLong: negative length " + std::to_string(length));
    return ReadAscii(length, "ReadAsciiStringLong");
}

QList<int> InPacket::ReadByteList()
{
    const int count = ReadCount("ReadByteList");
    const char* bytes = Take(count, "ReadByteList");
    if (count == 0)
        return QList<int>(0);
    // Every later list of n values takes n + 2 bytes.
    int* out = m_lists.Reserve(count, m_data.size() - m_pos);
    for (int i = 0; i < count; ++i)
        out[i] = qint8(bytes[i]);
    // QList copies the slice's reference (one atomic step up, one down), still cheaper than an allocation.
    return QList<int>(m_lists.Commit(count, count));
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


QString InPacket::ReadAscii(qint64 length, const char* what)
{
    const char* bytes = Take(length, what);
    // An empty one-byte text has always read as empty, not null.
    if (length == 0)
        return QString(0, Qt::Uninitialized);
    // Every later text of n units takes n + 1 bytes or more and n + 1 units with its terminator.
    char16_t* out = m_texts.Reserve(qsizetype(length) + 1, m_data.size() - m_pos);
    WidenAscii(bytes, qsizetype(length), out);
    out[length] = u'\0';
    return QString(m_texts.Commit(qsizetype(length) + 1, qsizetype(length)));
}

QString InPacket::ReadUtf16(int units, bool debug)
{
    const qint64 byteCount = 2 * qint64(units);
    const char* bytes = Take(byteCount, "ReadString");
    char16_t* out = m_texts.Reserve(units + 1, m_data.size() - m_pos);
    // Swapped inline: texts are short, and a loop the compiler widens beats a library call.
    for (int i = 0; i < units; ++i)
        out[i] = qFromBigEndian<char16_t>(bytes + 2 * i);
    out[units] = u'\0';
    QString text(m_texts.Commit(units + 1, units));
    // The byte copies are only made when the lines are written.
    if (debug && lcPacket().isDebugEnabled()) [[unlikely]]
        LogUnitBytes(bytes, byteCount);
    return text;
}

} // namespace protocol
