// Exact bytes of every writer, and the values the wire format refuses to carry.
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "tests/core/protocol/byte_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace protocol {
namespace {

using test::Bytes;
using test::Hex;

// One row of the writer table. The write step runs on a packet that already holds its header, so
// expected lists only the bytes that the writer itself adds, and name is printed when the row
// fails.
struct WriterCase
{
    const char* name;
    std::function<void(OutPacket&)> write;
    QByteArray expected;
};

// Builds text from raw UTF-16 units with no decoding step in between. That is how the tables get
// halves of surrogate pairs standing alone or in the wrong order, which a UTF-8 literal cannot
// express.
QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

// Joins a count prefix, already in wire form, to a body of one repeated byte. The caller keeps the
// two in step: the prefix 00 00 01 2C goes with a count of 300.
QByteArray Repeated(QByteArray prefix, qsizetype count, char byte)
{
    return prefix + QByteArray(count, byte);
}

// The 16-bit count and the units high byte first, as the wire carries them.
QByteArray Wire(std::initializer_list<char16_t> units)
{
    // The count is the number of UTF-16 units, not of characters, so the nine-unit rows start with
    // 00 09 even where two of the units form one pair.
    QByteArray bytes = Bytes({int(units.size() >> 8), int(units.size() & 0xFF)});
    for (char16_t unit : units)
        bytes += Bytes({unit >> 8, unit & 0xFF});
    return bytes;
}

// The rows fix three rules. Integers are written high byte first, and WriteByte keeps just the low
// eight bits: 300 is 0x012C and leaves 2C, while 256 leaves 00. WriteString counts UTF-16 units,
// so an emoji counts as two. A surrogate half without its partner becomes FF FD, one unit for one
// unit, which keeps the count written in front true.
const std::vector<WriterCase>& WriterCases()
{
    using P = OutPacket;
    // The surrogate rows depend on how far the writer looks ahead. In x, D83D, D83D, DE00, y the
    // first high half is replaced because another high half follows it, yet that second one must
    // still pair with DE00. The nine-unit rows put a pair or a lone half inside the first block of
    // eight or across its end, where a check limited to the block would take the D83D in eighth
    // place for a lone half.
    static const std::vector<WriterCase> cases = {
        {"byte 0", [](P& p) { p.WriteByte(0); }, Bytes({0x00})},
        {"byte 127", [](P& p) { p.WriteByte(127); }, Bytes({0x7F})},
        {"byte 128", [](P& p) { p.WriteByte(128); }, Bytes({0x80})},
        {"byte -1", [](P& p) { p.WriteByte(-1); }, Bytes({0xFF})},
        {"byte -128", [](P& p) { p.WriteByte(-128); }, Bytes({0x80})},
        {"byte 256", [](P& p) { p.WriteByte(256); }, Bytes({0x00})},
        {"byte 300", [](P& p) { p.WriteByte(300); }, Bytes({0x2C})},
        {"byte int min", [](P& p) { p.WriteByte(std::numeric_limits<int>::min()); }, Bytes({0x00})},
        {"byte true", [](P& p) { p.WriteByte(true); }, Bytes({0x01})},
        {"byte false", [](P& p) { p.WriteByte(false); }, Bytes({0x00})},
        {"short 0", [](P& p) { p.WriteShort(0); }, Bytes({0x00, 0x00})},
        {"short 300", [](P& p) { p.WriteShort(300); }, Bytes({0x01, 0x2C})},
        {"short -2", [](P& p) { p.WriteShort(-2); }, Bytes({0xFF, 0xFE})},
        {"short max", [](P& p) { p.WriteShort(32767); }, Bytes({0x7F, 0xFF})},
        {"short min", [](P& p) { p.WriteShort(-32768); }, Bytes({0x80, 0x00})},
        {"int 1", [](P& p) { p.WriteInt(1); }, Bytes({0x00, 0x00, 0x00, 0x01})},
        {"int -1", [](P& p) { p.WriteInt(-1); }, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"int order", [](P& p) { p.WriteInt(0x01020304); }, Bytes({0x01, 0x02, 0x03, 0x04})},
        {"int max", [](P& p) { p.WriteInt(std::numeric_limits<qint32>::max()); }, Bytes({0x7F, 0xFF, 0xFF, 0xFF})},
        {"int min", [](P& p) { p.WriteInt(std::numeric_limits<qint32>::min()); }, Bytes({0x80, 0x00, 0x00, 0x00})},
        {"long -1", [](P& p) { p.WriteLong(-1); }, QByteArray(8, char(0xFF))},
        {"long order", [](P& p) { p.WriteLong(0x0102030405060708LL); },
         Bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08})},
        {"long above 2^31", [](P& p) { p.WriteLong(3000000000LL); },
         Bytes({0x00, 0x00, 0x00, 0x00, 0xB2, 0xD0, 0x5E, 0x00})},
        {"long max", [](P& p) { p.WriteLong(std::numeric_limits<qint64>::max()); },
         Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"long min", [](P& p) { p.WriteLong(std::numeric_limits<qint64>::min()); },
         Bytes({0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"string empty", [](P& p) { p.WriteString(QString()); }, Bytes({0x00, 0x00})},
        {"string Ab", [](P& p) { p.WriteString(QStringLiteral("Ab")); }, Bytes({0x00, 0x02, 0x00, 0x41, 0x00, 0x62})},
        {"string d stroke", [](P& p) { p.WriteString(QString::fromUtf8("đ")); }, Bytes({0x00, 0x01, 0x01, 0x11})},
        {"string Vietnamese", [](P& p) { p.WriteString(QString::fromUtf8("Việt")); },
         Bytes({0x00, 0x04, 0x00, 0x56, 0x00, 0x69, 0x1E, 0xC7, 0x00, 0x74})},
        {"string surrogate pair", [](P& p) { p.WriteString(QString::fromUtf8("😀")); },
         Bytes({0x00, 0x02, 0xD8, 0x3D, 0xDE, 0x00})},
        {"string lone high surrogate", [](P& p) { p.WriteString(Units({0xD83D, u'a'})); },
         Bytes({0x00, 0x02, 0xFF, 0xFD, 0x00, 0x61})},
        {"string lone high surrogate at end", [](P& p) { p.WriteString(Units({u'a', 0xD83D})); },
         Bytes({0x00, 0x02, 0x00, 0x61, 0xFF, 0xFD})},
        {"string lone low surrogate", [](P& p) { p.WriteString(Units({0xDE00})); }, Bytes({0x00, 0x01, 0xFF, 0xFD})},
        {"string pair halves reversed", [](P& p) { p.WriteString(Units({0xDE00, 0xD83D})); },
         Bytes({0x00, 0x02, 0xFF, 0xFD, 0xFF, 0xFD})},
        {"string high before a pair", [](P& p) { p.WriteString(Units({u'x', 0xD83D, 0xD83D, 0xDE00, u'y'})); },
         Bytes({0x00, 0x05, 0x00, 0x78, 0xFF, 0xFD, 0xD8, 0x3D, 0xDE, 0x00, 0x00, 0x79})},
        // Texts of eight units or more are written eight at a time, the rest one by one.
        {"string nine mixed units",
         [](P& p) { p.WriteString(Units({0x0102, 0x0304, 0x00FF, 0xFF00, 0x1EA0, 'a', 0x7F7F, 0x8001, 'z'})); },
         Wire({0x0102, 0x0304, 0x00FF, 0xFF00, 0x1EA0, 'a', 0x7F7F, 0x8001, 'z'})},
        {"string pair inside the first eight",
         [](P& p) { p.WriteString(Units({'a', 'b', 0xD83D, 0xDE00, 'c', 'd', 'e', 'f', 'g'})); },
         Wire({'a', 'b', 0xD83D, 0xDE00, 'c', 'd', 'e', 'f', 'g'})},
        {"string lone half inside the first eight",
         [](P& p) { p.WriteString(Units({'a', 'b', 'c', 'd', 'e', 'f', 0xDE00, 'g', 'h'})); },
         Wire({'a', 'b', 'c', 'd', 'e', 'f', 0xFFFD, 'g', 'h'})},
        {"string pair across the eighth unit",
         [](P& p) { p.WriteString(Units({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xD83D, 0xDE00})); },
         Wire({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xD83D, 0xDE00})},
        {"string lone high as the eighth unit",
         [](P& p) { p.WriteString(Units({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xD83D, 'h'})); },
         Wire({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xFFFD, 'h'})},
        {"string 300 units", [](P& p) { p.WriteString(QString(300, QLatin1Char('a'))); },
         Bytes({0x01, 0x2C}) + QByteArray("\0a", 2).repeated(300)},
        {"string 32767 units", [](P& p) { p.WriteString(QString(32767, QChar(0x1EA0))); },
         Bytes({0x7F, 0xFF}) + Bytes({0x1E, 0xA0}).repeated(32767)},
        {"ascii abc", [](P& p) { p.WriteAsciiString(QStringLiteral("abc")); }, Bytes({0x03, 0x61, 0x62, 0x63})},
        {"ascii empty", [](P& p) { p.WriteAsciiString(QString()); }, Bytes({0x00})},
        {"ascii thirteen", [](P& p) { p.WriteAsciiString(QStringLiteral("android-1.0.0")); },
         Bytes({0x0D}) + QByteArray("android-1.0.0")},
        {"ascii 255", [](P& p) { p.WriteAsciiString(QString(255, QLatin1Char('x'))); }, Repeated(Bytes({0xFF}), 255, 'x')},
        {"ascii control and DEL", [](P& p) { p.WriteAsciiString(Units({0x00, 0x7F})); }, Bytes({0x02, 0x00, 0x7F})},
        {"ascii long ab", [](P& p) { p.WriteAsciiStringLong(QStringLiteral("ab")); },
         Bytes({0x00, 0x00, 0x00, 0x02, 0x61, 0x62})},
        {"ascii long empty", [](P& p) { p.WriteAsciiStringLong(QString()); }, Bytes({0x00, 0x00, 0x00, 0x00})},
        {"ascii long 300", [](P& p) { p.WriteAsciiStringLong(QString(300, QLatin1Char('z'))); },
         Repeated(Bytes({0x00, 0x00, 0x01, 0x2C}), 300, 'z')},
        {"byte list", [](P& p) { p.WriteByteList({1, 2, 258}); }, Bytes({0x00, 0x03, 0x01, 0x02, 0x02})},
        {"byte list empty", [](P& p) { p.WriteByteList({}); }, Bytes({0x00, 0x00})},
        {"byte list negative", [](P& p) { p.WriteByteList({-1, -128}); }, Bytes({0x00, 0x02, 0xFF, 0x80})},
        {"string list", [](P& p) { p.WriteStringList({QStringLiteral("A"), QString()}); },
         Bytes({0x00, 0x02, 0x00, 0x01, 0x00, 0x41, 0x00, 0x00})},
        {"string list empty", [](P& p) { p.WriteStringList({}); }, Bytes({0x00, 0x00})},
        {"fields in order", [](P& p) { p.WriteByte(1); p.WriteShort(2); p.WriteString(QStringLiteral("c")); },
         Bytes({0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x63})},
    };
    // The table is built on the first call and kept, so the large rows, such as the 32767-unit
    // text, are made once and callers may hold the reference.
    return cases;
}

TEST(OutPacketTest, EachWriterAppendsItsExactBytes)
{
    for (const WriterCase& c : WriterCases()) {
        // Each row gets a new packet, so bytes from one writer cannot hide or shift those of the
        // next.
        OutPacket packet(QStringLiteral("PONG"));
        packet.WriteHeader();
        c.write(packet);
        // PONG has code 300, hence the 01 2C in front. Comparing the whole packet rather than its
        // tail also shows that the writer left the header alone. Hex makes a mismatch readable in
        // the failure output.
        EXPECT_EQ(Hex(packet.ToBytes()), Hex(Bytes({0x01, 0x2C}) + c.expected)) << c.name;
    }
}

TEST(OutPacketTest, HeaderCarriesTheCommandCode)
{
    // The header is the command code as 16 bits, high byte first: 601 is 2 * 256 + 89, so LOGIN_EX
    // gives 02 59, and 1125 is 4 * 256 + 101, so APP.MAINTAIN gives 04 65.
    const struct { const char* name; int code; QByteArray header; } cases[] = {
        {"PONG", 300, Bytes({0x01, 0x2C})},
        {"LOGIN_EX", 601, Bytes({0x02, 0x59})},
        {"TAIXIU.BET", 908, Bytes({0x03, 0x8C})},
        {"APP.MAINTAIN", 1125, Bytes({0x04, 0x65})},
    };
    for (const auto& c : cases) {
        OutPacket packet(QString::fromLatin1(c.name));
        EXPECT_EQ(packet.Code(), c.code) << c.name;
        // The constructor looks up the code but writes nothing. Code() already answers at this
        // point, while the bytes appear only after the caller has called WriteHeader, which must
        // therefore come before any field.
        EXPECT_TRUE(packet.ToBytes().isEmpty()) << c.name << ": nothing before WriteHeader";
        packet.WriteHeader();
        EXPECT_EQ(Hex(packet.ToBytes()), Hex(c.header)) << c.name;
        // The static shortcut must give the same two bytes as a packet that is built and then
        // given its header.
        EXPECT_EQ(Hex(OutPacket::HeaderOnly(QString::fromLatin1(c.name))), Hex(c.header)) << c.name;
    }
}

TEST(OutPacketTest, UnknownCommandNameIsRefused)
{
    // Names must match exactly: another case, a trailing space and an empty name are all refused.
    for (const char* name : {"pong", "PONG ", "", "NO_SUCH_COMMAND", "Pong"}) {
        // The constructor itself throws, so no packet can exist without a known code, and later
        // calls need not check for one.
        EXPECT_THROW(OutPacket{QString::fromLatin1(name)}, ProtocolError) << name;
        EXPECT_THROW(OutPacket::HeaderOnly(QString::fromLatin1(name)), ProtocolError) << name;
    }
}

TEST(OutPacketTest, ToBytesDoesNotChangeThePacket)
{
    OutPacket packet(QStringLiteral("CHAT.LOAD"));
    packet.WriteHeader();
    packet.WriteByte(1);
    // This copy is taken halfway through. The later WriteLong must extend the packet without
    // changing the copy, which the last check uses as its expected prefix.
    const QByteArray first = packet.ToBytes();
    EXPECT_EQ(first, packet.ToBytes());
    packet.WriteLong(2);
    EXPECT_EQ(Hex(packet.ToBytes()), Hex(first + Bytes({0, 0, 0, 0, 0, 0, 0, 2})));
}

TEST(OutPacketTest, ValuesTheWireCannotCarryAreRefusedAndWriteNothing)
{
    using P = OutPacket;
    // Each row breaks one limit. The short ASCII form has a one-byte count, so 255 characters fit
    // and 256 do not. Strings and lists stop at 32767, the largest positive 16-bit count; 65536 is
    // tried as well because its low 16 bits are zero and a cut-off count would look like an empty
    // text. The letter Ł is U+0141, whose low byte is 0x41, the ASCII letter A, so a check made
    // after narrowing to bytes would let it through.
    const struct { const char* name; std::function<void(P&)> write; } cases[] = {
        {"ascii 256 characters", [](P& p) { p.WriteAsciiString(QString(256, QLatin1Char('a'))); }},
        {"ascii d stroke", [](P& p) { p.WriteAsciiString(QString::fromUtf8("đá")); }},
        {"ascii Latin-1 letter", [](P& p) { p.WriteAsciiString(QString::fromUtf8("é")); }},
        {"ascii surrogate pair", [](P& p) { p.WriteAsciiString(QString::fromUtf8("a😀")); }},
        {"ascii long non-ASCII", [](P& p) { p.WriteAsciiStringLong(QString::fromUtf8("Việt")); }},
        {"ascii Latin-1 letter inside the first eight",
         [](P& p) { p.WriteAsciiString(QString::fromUtf8("abcdéfghij")); }},
        {"ascii unit above 0xFF inside the first eight",
         [](P& p) { p.WriteAsciiString(QString::fromUtf8("abcŁdefghij")); }},
        {"ascii Latin-1 letter after the first eight",
         [](P& p) { p.WriteAsciiString(QString::fromUtf8("abcdefghé")); }},
        {"ascii long 0x100 inside the first eight",
         [](P& p) { p.WriteAsciiStringLong(Units({'a', 0x0100, 'b', 'c', 'd', 'e', 'f', 'g', 'h'})); }},
        {"string 32768 units", [](P& p) { p.WriteString(QString(32768, QLatin1Char('a'))); }},
        {"string 65536 units", [](P& p) { p.WriteString(QString(65536, QLatin1Char('a'))); }},
        {"byte list 32768", [](P& p) { p.WriteByteList(QList<int>(32768, 1)); }},
        {"string list 32768", [](P& p) { p.WriteStringList(QStringList(32768, QString())); }},
        {"string list with one long text",
         [](P& p) { p.WriteStringList({QStringLiteral("ok"), QString(32768, QLatin1Char('a'))}); }},
    };
    for (const auto& c : cases) {
        OutPacket packet(QStringLiteral("TRANSFER"));
        packet.WriteHeader();
        // Taken after the header, so the comparison below asks for a packet that is still usable,
        // not for an empty one.
        const QByteArray before = packet.ToBytes();
        EXPECT_THROW(c.write(packet), ProtocolError) << c.name;
        // The refusal must leave no partial output. This matters most for the list whose first
        // text, "ok", is valid: neither the list count nor that text may remain once the second
        // text is refused.
        EXPECT_EQ(Hex(packet.ToBytes()), Hex(before)) << c.name;
    }
}

TEST(OutPacketTest, IsAsciiTellsWhatTheShortTextCanCarry)
{
    // Empty text counts as ASCII, in line with the writer, which sends it as a bare zero count.
    EXPECT_TRUE(OutPacket::IsAscii(u""));
    EXPECT_TRUE(OutPacket::IsAscii(u"user_01~"));
    // U+0080 is the first unit outside the range; 0x7F is still accepted by the writer, as the row
    // with DEL shows.
    EXPECT_FALSE(OutPacket::IsAscii(u"\u0080"));
    EXPECT_FALSE(OutPacket::IsAscii(u"Nguyễn"));
}

TEST(OutPacketTest, SwapBytePairsLeavesAnOddLastByte)
{
    // Bytes are exchanged two by two from the front. With 1, 2, 3 the first two change places and
    // the 3 has no partner, so it stays. Empty and one-byte input come back unchanged.
    const struct { QByteArray in; QByteArray out; } cases[] = {
        {QByteArray(), QByteArray()},
        {Bytes({1}), Bytes({1})},
        {Bytes({1, 2}), Bytes({2, 1})},
        {Bytes({1, 2, 3}), Bytes({2, 1, 3})},
        {Bytes({1, 2, 3, 4}), Bytes({2, 1, 4, 3})},
    };
    for (const auto& c : cases) {
        // The swap works in place, so it runs on a copy and c.in stays intact for the failure
        // message.
        QByteArray bytes = c.in;
        OutPacket::SwapBytePairs(bytes);
        EXPECT_EQ(Hex(bytes), Hex(c.out)) << Hex(c.in);
    }
}

} // namespace
} // namespace protocol
