#include "core/protocol/out_packet.h"

#include "core/protocol/command_table.h"
#include "core/protocol/protocol_error.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace protocol {

namespace {

void RequireCount(qsizetype count, qsizetype limit, const char* what)
{
    if (count > limit) {
        throw ProtocolError(std::string(what) + ": " + std::to_string(count) + " exceeds the limit of "
                            + std::to_string(limit));
    }
}

const char16_t* UnitsOf(QStringView text)
{
    return reinterpret_cast<const char16_t*>(text.data());
}

// Narrows each unit to its low byte; true when all of them were ASCII. Eight units a step
// where SSE2 is there: most texts are shorter than the sixteen the compiler's own loop takes.
bool NarrowAscii(const char16_t* units, qsizetype count, char* out)
{
    qsizetype i = 0;
    bool ascii = true;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        any = _mm_or_si128(any, v);
        // A unit above 0xFF saturates, but then the text is refused and the bytes taken back.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
    }
    const __m128i high = _mm_and_si128(any, _mm_set1_epi16(short(0xFF80)));
    ascii = _mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF;
#endif
    char16_t all = 0;
    for (; i < count; ++i) {
        all |= units[i];
        out[i] = char(units[i]);
    }
    return ascii && all <= 0x7F;
}

// Most frames are a few hundred bytes; one allocation up front covers them.
constexpr qsizetype kInitialCapacity = 256;

} // namespace

OutPacket::OutPacket(const QString& commandName)
    : m_code(CommandTable::GetInstance().CodeOf(commandName))
    , m_body(kInitialCapacity, Qt::Uninitialized)
{
}

QByteArray OutPacket::ToBytes() const
{
    if (m_body.size() != m_size)
        m_body.resize(m_size);
    return m_body;
}

inline void OutPacket::EnsureRoom(qsizetype n)
{
    if (n > m_body.size() - m_size) [[unlikely]]
        m_body.resize(std::max(2 * m_body.size(), m_size + n));
}

inline char* OutPacket::Grow(qsizetype n)
{
    EnsureRoom(n);
    char* at = m_body.data() + m_size;
    m_size += n;
    return at;
}

QByteArray OutPacket::HeaderOnly(const QString& commandName)
{
    OutPacket packet(commandName);
    packet.WriteHeader();
    return packet.ToBytes();
}

void OutPacket::WriteHeader()
{
    qToBigEndian(quint16(m_code), Grow(2));
}

void OutPacket::WriteByte(int value)
{
    *Grow(1) = char(quint8(value & 0xFF));
}

void OutPacket::WriteShort(qint16 value)
{
    qToBigEndian(quint16(value), Grow(2));
}

void OutPacket::WriteInt(qint32 value)
{
    qToBigEndian(quint32(value), Grow(4));
}

void OutPacket::WriteLong(qint64 value)
{
    qToBigEndian(quint64(value), Grow(8));
}

void OutPacket::WriteString(const QString& text)
{
    const qsizetype count = text.size();
    RequireCount(count, kMaxCount, "WriteString: text length");
    const char16_t* units = UnitsOf(text);
    char* out = Grow(2 + 2 * count);
    qToBigEndian(quint16(count), out);
    out += 2;
    unsigned surrogates = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight units a step, as NarrowAscii does.
    __m128i halves = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        halves = _mm_or_si128(
            halves, _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(short(0xF800))), _mm_set1_epi16(short(0xD800))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i),
                         _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)));
    }
    surrogates = unsigned(_mm_movemask_epi8(halves) != 0);
#endif
    for (; i < count; ++i) {
        const char16_t unit = units[i];
        surrogates |= unsigned((unit & 0xF800) == 0xD800);
        const char16_t wire = qToBigEndian(unit);
        std::memcpy(out + 2 * i, &wire, 2);
    }
    if (surrogates == 0)
        return;
    // Only whole surrogate pairs are UTF-16; a lone half goes out as the replacement character.
    for (i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < count && QChar::isLowSurrogate(units[i + 1])) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(unit))
            qToBigEndian(char16_t(QChar::ReplacementCharacter), out + 2 * i);
    }
}

// Inlined into both writers, so that the count field's width is a constant in each.
inline void OutPacket::WriteAsciiCounted(QStringView text, int countBytes, const char* what)
{
    const qsizetype count = text.size();
    char* out = Grow(countBytes + count);
    // The count field is one byte or four; both are written as constants so neither is a call.
    if (countBytes == 1)
        *out = char(quint8(count));
    else
        qToBigEndian(quint32(count), out);
    if (!NarrowAscii(UnitsOf(text), count, out + countBytes)) {
        m_size -= countBytes + count;
        throw ProtocolError(what);
    }
}

void OutPacket::WriteAsciiString(const QString& text)
{
    RequireCount(text.size(), kMaxAsciiLength, "WriteAsciiString: text length");
    WriteAsciiCounted(text, 1, "WriteAsciiString: text holds a character outside ASCII");
}

void OutPacket::WriteAsciiStringLong(const QString& text)
{
    WriteAsciiCounted(text, 4, "WriteAsciiStringLong: text holds a character outside ASCII");
}

void OutPacket::WriteByteList(const QList<int>& values)
{
    const qsizetype count = values.size();
    RequireCount(count, kMaxCount, "WriteByteList: element count");
    char* out = Grow(2 + count);
    qToBigEndian(quint16(count), out);
    out += 2;
    const int* in = values.constData();
    for (qsizetype i = 0; i < count; ++i)
        out[i] = char(quint8(in[i] & 0xFF));
}

void OutPacket::WriteStringList(const QStringList& texts)
{
    RequireCount(texts.size(), kMaxCount, "WriteStringList: element count");
    // Check every text first so a refused list leaves the packet as it was.
    qsizetype bytes = 2;
    for (const QString& text : texts) {
        RequireCount(text.size(), kMaxCount, "WriteStringList: text length");
        bytes += 2 + 2 * text.size();
    }
    EnsureRoom(bytes);
    WriteShort(qint16(texts.size()));
    for (const QString& text : texts)
        WriteString(text);
}

void OutPacket::SwapBytePairs(QByteArray& bytes)
{
    const qsizetype pairs = bytes.size() / 2;
    if (pairs > 0)
        qbswap<2>(bytes.constData(), pairs, bytes.data());
}

bool OutPacket::IsAscii(QStringView text)
{
    const char16_t* units = UnitsOf(text);
    char16_t all = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        all |= units[i];
    return all <= 0x7F;
}

} // namespace protocol
