#include "core/protocol/out_packet.h"

#include "core/protocol/command_table.h"
#include "core/protocol/protocol_error.h"

#include <QtEndian>

#include <string>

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

// Nonzero when any unit is half of a surrogate pair; branch-free so the scan runs wide.
bool HasSurrogate(const char16_t* units, qsizetype count)
{
    unsigned found = 0;
    for (qsizetype i = 0; i < count; ++i)
        found |= unsigned((units[i] & 0xF800) == 0xD800);
    return found != 0;
}

// Most frames are a few hundred bytes; one allocation up front covers them.
constexpr qsizetype kInitialCapacity = 256;

} // namespace

OutPacket::OutPacket(const QString& commandName)
    : m_code(CommandTable::GetInstance().CodeOf(commandName))
{
    m_body.reserve(kInitialCapacity);
}

QByteArray OutPacket::HeaderOnly(const QString& commandName)
{
    OutPacket packet(commandName);
    packet.WriteHeader();
    return packet.ToBytes();
}

void OutPacket::WriteHeader()
{
    WriteBigEndian(quint64(m_code), 2);
}

void OutPacket::WriteByte(int value)
{
    m_body.append(char(quint8(value & 0xFF)));
}

void OutPacket::WriteShort(qint16 value)
{
    WriteBigEndian(quint64(quint16(value)), 2);
}

void OutPacket::WriteInt(qint32 value)
{
    WriteBigEndian(quint64(quint32(value)), 4);
}

void OutPacket::WriteLong(qint64 value)
{
    WriteBigEndian(quint64(value), 8);
}

void OutPacket::WriteString(const QString& text)
{
    const qsizetype count = text.size();
    RequireCount(count, kMaxCount, "WriteString: text length");
    const char16_t* units = UnitsOf(text);
    char* out = Grow(2 + 2 * count);
    qToBigEndian(quint16(count), out);
    out += 2;
    qToBigEndian<char16_t>(units, count, out);
    if (!HasSurrogate(units, count))
        return;
    // Only whole surrogate pairs are UTF-16; a lone half goes out as the replacement character.
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < count && QChar::isLowSurrogate(units[i + 1])) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(unit))
            qToBigEndian(char16_t(QChar::ReplacementCharacter), out + 2 * i);
    }
}

void OutPacket::WriteAsciiString(const QString& text)
{
    RequireCount(text.size(), kMaxAsciiLength, "WriteAsciiString: text length");
    if (!IsAscii(text))
        throw ProtocolError("WriteAsciiString: text holds a character outside ASCII");
    WriteByte(int(text.size()));
    WriteAsciiBytes(text);
}

void OutPacket::WriteAsciiStringLong(const QString& text)
{
    if (!IsAscii(text))
        throw ProtocolError("WriteAsciiStringLong: text holds a character outside ASCII");
    WriteInt(qint32(text.size()));
    WriteAsciiBytes(text);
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
    m_body.reserve(m_body.size() + bytes);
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

void OutPacket::WriteBigEndian(quint64 value, int byteCount)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    m_body.append(bytes + 8 - byteCount, byteCount);
}

void OutPacket::WriteAsciiBytes(QStringView text)
{
    const char16_t* units = UnitsOf(text);
    char* out = Grow(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(units[i]);
}

char* OutPacket::Grow(qsizetype n)
{
    const qsizetype at = m_body.size();
    m_body.resize(at + n);
    return m_body.data() + at;
}

} // namespace protocol
