#include "core/protocol/out_packet.h"

#include "core/protocol/command_table.h"
#include "core/protocol/protocol_error.h"

#include <string>
#include <utility>

namespace protocol {

namespace {

void RequireCount(qsizetype count, qsizetype limit, const char* what)
{
    if (count > limit) {
        throw ProtocolError(std::string(what) + ": " + std::to_string(count) + " exceeds the limit of "
                            + std::to_string(limit));
    }
}

} // namespace

OutPacket::OutPacket(const QString& commandName)
    : m_code(CommandTable::GetInstance().CodeOf(commandName))
{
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
    RequireCount(text.size(), kMaxCount, "WriteString: text length");
    WriteShort(qint16(text.size()));
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t unit = units[i].unicode();
        // Only whole surrogate pairs are UTF-16; a lone half goes out as the replacement character.
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < text.size() && units[i + 1].isLowSurrogate()) {
                WriteBigEndian(unit, 2);
                WriteBigEndian(units[++i].unicode(), 2);
                continue;
            }
            unit = QChar::ReplacementCharacter;
        } else if (QChar::isLowSurrogate(unit)) {
            unit = QChar::ReplacementCharacter;
        }
        WriteBigEndian(unit, 2);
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
    RequireCount(values.size(), kMaxCount, "WriteByteList: element count");
    WriteShort(qint16(values.size()));
    for (int value : values)
        WriteByte(value);
}

void OutPacket::WriteStringList(const QStringList& texts)
{
    RequireCount(texts.size(), kMaxCount, "WriteStringList: element count");
    // Check every text first so a refused list leaves the packet as it was.
    for (const QString& text : texts)
        RequireCount(text.size(), kMaxCount, "WriteStringList: text length");
    WriteShort(qint16(texts.size()));
    for (const QString& text : texts)
        WriteString(text);
}

void OutPacket::SwapBytePairs(QByteArray& bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
}

bool OutPacket::IsAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

void OutPacket::WriteBigEndian(quint64 value, int byteCount)
{
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8)
        m_body.append(char(quint8((value >> shift) & 0xFF)));
}

void OutPacket::WriteAsciiBytes(QStringView text)
{
    for (QChar c : text)
        m_body.append(char(c.unicode()));
}

} // namespace protocol
