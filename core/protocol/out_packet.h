#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace protocol {

// Builds one binary frame for the game server: two code bytes (WriteHeader), then the
// command's fields in its order. All numbers are big-endian; there is no length prefix,
// the WebSocket message boundary ends the frame. Writers throw ProtocolError for a value
// the wire format cannot carry, so a frame never holds a count that lies about its bytes.
class OutPacket
{
public:
    // Largest count a 16-bit signed count field carries; the reading side refuses more.
    static constexpr qsizetype kMaxCount = 32767;
    static constexpr qsizetype kMaxAsciiLength = 255;

    // Looks the command up by exact name; throws ProtocolError for an unknown name.
    explicit OutPacket(const QString& commandName);

    // The frame of a command's header alone, the key frame for lasting handlers.
    static QByteArray HeaderOnly(const QString& commandName);

    int Code() const { return m_code; }

    void WriteHeader();
    // Low 8 bits of any value (-1 -> 0xFF, 300 -> 0x2C); booleans go as 0 or 1.
    void WriteByte(int value);
    void WriteShort(qint16 value);
    void WriteInt(qint32 value);
    void WriteLong(qint64 value);
    // 16-bit count of UTF-16 units, then the units high byte first. A lone surrogate is sent
    // as U+FFFD. Throws for more than kMaxCount units.
    void WriteString(const QString& text);
    // One count byte, then one byte per character. Throws for a character outside ASCII
    // or more than 255 characters.
    void WriteAsciiString(const QString& text);
    // 32-bit count, then one byte per character; throws for a character outside ASCII.
    void WriteAsciiStringLong(const QString& text);
    // 16-bit count, then the low 8 bits of each element; throws for more than kMaxCount.
    void WriteByteList(const QList<int>& values);
    // 16-bit count, then each text as WriteString writes it; throws for more than kMaxCount.
    void WriteStringList(const QStringList& texts);

    // The frame so far; does not change the packet, so it may be taken more than once.
    QByteArray ToBytes() const;

    // Exchanges bytes 0 and 1, 2 and 3, ... in place; an odd last byte stays.
    static void SwapBytePairs(QByteArray& bytes);
    // True when every character fits the one-byte text forms.
    static bool IsAscii(QStringView text);

private:
    // Writes the count field of countBytes bytes, then the text narrowed to one byte per unit;
    // throws, writing nothing, for a unit outside ASCII.
    void WriteAsciiCounted(QStringView text, int countBytes, const char* what);
    // Lengthens the frame by n bytes and points at them, for writers that fill a run at once.
    char* Grow(qsizetype n);
    void EnsureRoom(qsizetype n);

    int m_code = 0;
    // Runs ahead of the frame (m_size bytes) so that most writes only copy; ToBytes trims it,
    // which changes no byte of the frame.
    mutable QByteArray m_body;
    qsizetype m_size = 0;
};

} // namespace protocol
