// Readers against tables of bytes: values, truncation at every field, hostile length fields.
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "tests/core/protocol/byte_helpers.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <functional>
#include <limits>

namespace protocol {
namespace {

using test::Bytes;
using test::Hex;

// A received frame: the two code bytes of "PONG", then the given fields.
InPacket Frame(const QByteArray& fields)
{
    // Reading starts after the two code bytes, so a test sees its own fields at once and
    // Remaining() counts those alone.
    return InPacket(Bytes({0x01, 0x2C}) + fields);
}

TEST(InPacketTest, FrameNeedsItsTwoCodeBytes)
{
    // The braces matter: with parentheses the first statement would parse as a declaration and
    // construct nothing.
    EXPECT_THROW(InPacket{QByteArray()}, ProtocolError);
    EXPECT_THROW(InPacket{Bytes({0x01})}, ProtocolError);
    InPacket packet(Bytes({0x01, 0x2C}));
    // A frame of just the code is valid. It is the first read that fails, not the constructor.
    EXPECT_EQ(packet.Remaining(), 0);
    EXPECT_THROW(packet.ReadByte(), ProtocolError);
}

TEST(InPacketTest, PeekLeavesTheByteUnread)
{
    InPacket packet(Bytes({0x01, 0x2C, 0x00, 0x07}));
    // Passing true returns the next byte without moving on, so a second peek gives the same value
    // and both field bytes still remain.
    EXPECT_EQ(packet.ReadByte(true), 0);
    EXPECT_EQ(packet.ReadByte(true), 0);
    EXPECT_EQ(packet.Remaining(), 2);
    EXPECT_EQ(packet.ReadByte(false), 0);
    EXPECT_EQ(packet.ReadByte(true), 7);
    EXPECT_EQ(packet.ReadByte(), 7);
    // A peek needs a byte to look at just as a read does, so at the end it throws too.
    EXPECT_THROW(packet.ReadByte(true), ProtocolError);
}

TEST(InPacketTest, NumbersAreBigEndianAndSigned)
{
    using R = std::function<qint64(InPacket&)>;
    // The wrappers widen each result to qint64, so one table can hold all four widths and a lost
    // sign shows up as a large positive number.
    const R byte = [](InPacket& p) { return p.ReadByte(); };
    const R shortR = [](InPacket& p) { return p.ReadShort(); };
    const R intR = [](InPacket& p) { return p.ReadInt(); };
    const R longR = [](InPacket& p) { return p.ReadLong(); };
    // The "order" rows use a different value in each byte, so any swap changes the result. The row
    // above 2^31 is 0xB2D05E00, which would come out negative if the low half were treated as a
    // signed 32-bit number.
    const struct { const char* name; R read; QByteArray bytes; qint64 expected; } cases[] = {
        {"byte 0", byte, Bytes({0x00}), 0},
        {"byte 127", byte, Bytes({0x7F}), 127},
        {"byte 0x80", byte, Bytes({0x80}), -128},
        {"byte 0xFF", byte, Bytes({0xFF}), -1},
        {"short -2", shortR, Bytes({0xFF, 0xFE}), -2},
        {"short 300", shortR, Bytes({0x01, 0x2C}), 300},
        {"short min", shortR, Bytes({0x80, 0x00}), -32768},
        {"short max", shortR, Bytes({0x7F, 0xFF}), 32767},
        {"int 1", intR, Bytes({0x00, 0x00, 0x00, 0x01}), 1},
        {"int order", intR, Bytes({0x01, 0x02, 0x03, 0x04}), 0x01020304},
        {"int min", intR, Bytes({0x80, 0x00, 0x00, 0x00}), std::numeric_limits<qint32>::min()},
        {"int -1", intR, Bytes({0xFF, 0xFF, 0xFF, 0xFF}), -1},
        {"long above 2^31", longR, Bytes({0x00, 0x00, 0x00, 0x00, 0xB2, 0xD0, 0x5E, 0x00}), 3000000000LL},
        {"long order", longR, Bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}), 0x0102030405060708LL},
        {"long -1", longR, QByteArray(8, char(0xFF)), -1},
        {"long min", longR, Bytes({0x80, 0, 0, 0, 0, 0, 0, 0}), std::numeric_limits<qint64>::min()},
        {"long max", longR, Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) {
        // The extra 0x5A marks the end of the field. A reader that takes too few or too many bytes
        // may still return the right value, but the next ReadByte would then miss the marker.
        InPacket packet = Frame(c.bytes + Bytes({0x5A}));
        EXPECT_EQ(c.read(packet), c.expected) << c.name;
        EXPECT_EQ(packet.ReadByte(), 0x5A) << c.name << ": exactly the field's bytes are consumed";
    }
}

TEST(InPacketTest, StringsAreUtf16BigEndian)
{
    // The leading 16-bit count is in UTF-16 units, not in characters or bytes: the emoji has count
    // 2 and takes four bytes after it. Units are not validated, so half a surrogate pair and a
    // zero unit come through as they are.
    const struct { const char* name; QByteArray bytes; QString expected; } cases[] = {
        {"Ab", Bytes({0x00, 0x02, 0x00, 0x41, 0x00, 0x62}), QStringLiteral("Ab")},
        {"U+0100", Bytes({0x00, 0x01, 0x01, 0x00}), QString(QChar(0x0100))},
        {"U+1EA0", Bytes({0x00, 0x01, 0x1E, 0xA0}), QString(QChar(0x1EA0))},
        {"Vietnamese", Bytes({0x00, 0x04, 0x00, 0x56, 0x00, 0x69, 0x1E, 0xC7, 0x00, 0x74}), QString::fromUtf8("Việt")},
        {"surrogate pair", Bytes({0x00, 0x02, 0xD8, 0x3D, 0xDE, 0x00}), QString::fromUtf8("😀")},
        {"lone surrogate passes through", Bytes({0x00, 0x01, 0xD8, 0x3D}), QString(QChar(0xD83D))},
        {"zero unit", Bytes({0x00, 0x01, 0x00, 0x00}), QString(QChar(0))},
    };
    for (const auto& c : cases) {
        InPacket packet = Frame(c.bytes);
        EXPECT_EQ(packet.ReadString(), c.expected) << c.name;
        EXPECT_EQ(packet.Remaining(), 0) << c.name;
    }
}

TEST(InPacketTest, EmptyStringLeavesAZeroByteBehind)
{
    // Reading a count of zero adds one zero byte behind the end of the frame. Here 00 00 is
    // consumed, 05 is still to be read and a 00 now follows it, so three reads are needed to run
    // out, not two.
    InPacket packet = Frame(Bytes({0x00, 0x00, 0x05}));
    EXPECT_EQ(packet.ReadString(), QString());
    // The first two zeros are the prefix that WithKeyPrefix() puts in front; the unread part is 05
    // 00.
    EXPECT_EQ(Hex(packet.WithKeyPrefix()), Hex(Bytes({0x00, 0x00, 0x05, 0x00})));
    EXPECT_EQ(packet.ReadByte(), 5);
    EXPECT_EQ(packet.ReadByte(), 0);
    EXPECT_THROW(packet.ReadByte(), ProtocolError);

    // Reads that reach into the left-behind zeros see them as frame bytes.
    InPacket spanning = Frame(Bytes({0x00, 0x00, 0x00, 0x00, 0x05}));
    EXPECT_EQ(spanning.ReadString(), QString());
    EXPECT_EQ(spanning.ReadString(), QString());
    // Two empty strings used up four bytes and left two zeros behind, so what remains is 05 00 00.
    EXPECT_EQ(spanning.Remaining(), 3);
    EXPECT_EQ(spanning.ReadByte(), 5);
    EXPECT_EQ(spanning.ReadByte(true), 0);
    // Taken after the 5 was read and while both left-behind zeros are unread; the peek before it
    // consumed nothing.
    const InPacket copy = spanning;
    // A two-byte read may lie wholly in the left-behind zeros, so they have to work for wider
    // readers as well as for ReadByte.
    EXPECT_EQ(spanning.ReadShort(), 0);
    EXPECT_EQ(spanning.Remaining(), 0);
    EXPECT_EQ(copy.Remaining(), 2) << "a copy keeps its own place";
    EXPECT_EQ(Hex(copy.WithKeyPrefix()), Hex(Bytes({0x00, 0x00, 0x00, 0x00})));
}

TEST(InPacketTest, ReaderOutlivesTheBytesItWasGiven)
{
    // fromRawData() does not copy, and the array is gone once the lambda returns. The reader
    // therefore has to hold bytes of its own by the time it leaves the constructor.
    InPacket packet = [] {
        const char raw[] = {0x01, 0x2C, 0x00, 0x01, 0x00, 0x41, 0x07};
        // Borrowed bytes that go away with this scope; the sanitizers see any later use.
        return InPacket(QByteArray::fromRawData(raw, sizeof raw));
    }();
    EXPECT_EQ(packet.ReadString(), QStringLiteral("A"));
    EXPECT_EQ(packet.ReadByte(), 7);

    QByteArray owned = Bytes({0x01, 0x2C, 0x00, 0x09});
    InPacket shared(owned);
    // If the reader saw this write, the short would be 0x007F, or 127, in place of 9.
    owned[3] = 0x7F; // the caller changing its array does not reach the reader
    owned.clear();
    EXPECT_EQ(shared.ReadShort(), 9);
}

TEST(InPacketTest, AsciiStringHasAnUnsignedLength)
{
    // The single length byte runs from 0 to 255: 0xC8 means 200 letters, where a signed reading
    // would give -56. Bytes from 0x80 up each become one '?', so the length of the text still
    // equals the count.
    const struct { const char* name; QByteArray bytes; QString expected; } cases[] = {
        {"empty", Bytes({0x00}), QString()},
        {"abc", Bytes({0x03, 0x61, 0x62, 0x63}), QStringLiteral("abc")},
        {"200 letters", Bytes({0xC8}) + QByteArray(200, 'a'), QString(200, QLatin1Char('a'))},
        {"255 letters", Bytes({0xFF}) + QByteArray(255, 'b'), QString(255, QLatin1Char('b'))},
        {"high bytes read as ?", Bytes({0x03, 0x80, 0x41, 0xFF}), QStringLiteral("?A?")},
        {"control bytes kept", Bytes({0x02, 0x00, 0x7F}), QString(QChar(0)) + QChar(0x7F)},
    };
    for (const auto& c : cases) {
        InPacket packet = Frame(c.bytes);
        EXPECT_EQ(packet.ReadAsciiString(), c.expected) << c.name;
        // Holds for the empty row as well: unlike ReadString(), an empty text in this form leaves
        // no zero byte behind.
        EXPECT_EQ(packet.Remaining(), 0) << c.name;
    }
    // The long form differs in its count, which takes four bytes; the 0xE9 turns into '?' just as
    // in the short form.
    InPacket longForm = Frame(Bytes({0x00, 0x00, 0x00, 0x02, 0x61, 0xE9}));
    EXPECT_EQ(longForm.ReadAsciiStringLong(), QStringLiteral("a?"));
}

TEST(InPacketTest, ListsHaveASixteenBitCount)
{
    // The elements are signed bytes, so 0xFF is read as -1. The second list is a bare count of
    // zero.
    InPacket bytes = Frame(Bytes({0x00, 0x02, 0xFF, 0x01, 0x00, 0x00}));
    EXPECT_EQ(bytes.ReadByteList(), (QList<int>{-1, 1}));
    EXPECT_EQ(bytes.ReadByteList(), QList<int>());

    // The list is a count followed by ordinary strings, each with its own count: "A", an empty one
    // and U+0111. The empty one leaves its zero byte here too, which is why one more byte can be
    // read after the last text.
    InPacket texts = Frame(Bytes({0x00, 0x03, 0x00, 0x01, 0x00, 0x41, 0x00, 0x00, 0x00, 0x01, 0x01, 0x11}));
    EXPECT_EQ(texts.ReadStringList(), (QStringList{QStringLiteral("A"), QString(), QString::fromUtf8("đ")}));
    EXPECT_EQ(texts.ReadByte(), 0) << "the empty text's zero byte";
}

TEST(InPacketTest, WithKeyPrefixCopiesTheRestWithoutConsuming)
{
    InPacket packet = Frame(Bytes({0x05, 0x06, 0x07}));
    EXPECT_EQ(packet.ReadByte(), 5);
    // The two zeros stand where a frame has its code, so the result can be given to a new
    // InPacket, whose first read then returns the first byte still unread here.
    const QByteArray rest = packet.WithKeyPrefix();
    EXPECT_EQ(Hex(rest), Hex(Bytes({0x00, 0x00, 0x06, 0x07})));
    EXPECT_EQ(packet.ReadByte(), 6);
    InPacket copy(rest);
    EXPECT_EQ(copy.ReadByte(), 6);
    EXPECT_EQ(copy.ReadByte(), 7);
    EXPECT_EQ(packet.ReadByte(), 7);
    // With nothing left to read the prefix is still there, so the result remains long enough to be
    // a frame.
    EXPECT_EQ(Hex(packet.WithKeyPrefix()), Hex(Bytes({0x00, 0x00})));
}

TEST(InPacketTest, ShortOrHostileFramesThrowOurError)
{
    using R = std::function<void(InPacket&)>;
    // Counts are signed. The 0x8000 row supplies 70000 bytes, more than the 65536 that 32768 units
    // would need, so it throws because the count is negative and not because data is missing. In
    // the row of four empty texts, the first two use up the frame and leave two zeros, the third
    // takes those as its count and leaves one, and the fourth finds a single byte where it needs
    // two. The last three rows check that a good field before the bad one is still read correctly.
    const struct { const char* name; QByteArray bytes; R read; } cases[] = {
        {"byte on nothing", {}, [](InPacket& p) { p.ReadByte(); }},
        {"peek on nothing", {}, [](InPacket& p) { p.ReadByte(true); }},
        {"short of 1 byte", Bytes({0x01}), [](InPacket& p) { p.ReadShort(); }},
        {"int of 3 bytes", Bytes({0, 0, 1}), [](InPacket& p) { p.ReadInt(); }},
        {"long of 7 bytes", Bytes({0, 0, 0, 0, 0, 0, 1}), [](InPacket& p) { p.ReadLong(); }},
        {"string without count", Bytes({0x00}), [](InPacket& p) { p.ReadString(); }},
        {"string one byte short", Bytes({0x00, 0x02, 0x00, 0x41, 0x00}), [](InPacket& p) { p.ReadString(); }},
        {"string odd byte", Bytes({0x00, 0x01, 0x00}), [](InPacket& p) { p.ReadString(); }},
        {"string count 0x7FFF on short frame", Bytes({0x7F, 0xFF, 0x00, 0x41}), [](InPacket& p) { p.ReadString(); }},
        {"string negative count", Bytes({0xFF, 0xFF, 0x00, 0x41}), [](InPacket& p) { p.ReadString(); }},
        {"string count 0x8000", Bytes({0x80, 0x00}) + QByteArray(70000, 'a'), [](InPacket& p) { p.ReadString(); }},
        {"debug string short", Bytes({0x00, 0x03, 0x00}), [](InPacket& p) { p.ReadStringDebug(true); }},
        {"ascii without length", {}, [](InPacket& p) { p.ReadAsciiString(); }},
        {"ascii one byte short", Bytes({0x05, 'a', 'b', 'c', 'd'}), [](InPacket& p) { p.ReadAsciiString(); }},
        {"ascii 255 on short frame", Bytes({0xFF, 'a'}), [](InPacket& p) { p.ReadAsciiString(); }},
        {"ascii long without count", Bytes({0, 0, 0}), [](InPacket& p) { p.ReadAsciiStringLong(); }},
        {"ascii long max count", Bytes({0x7F, 0xFF, 0xFF, 0xFF, 'a', 'b'}), [](InPacket& p) { p.ReadAsciiStringLong(); }},
        {"ascii long negative count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'}), [](InPacket& p) { p.ReadAsciiStringLong(); }},
        {"byte list without count", Bytes({0x00}), [](InPacket& p) { p.ReadByteList(); }},
        {"byte list one short", Bytes({0x00, 0x03, 0x01, 0x02}), [](InPacket& p) { p.ReadByteList(); }},
        {"byte list negative count", Bytes({0x80, 0x00, 0x01}), [](InPacket& p) { p.ReadByteList(); }},
        {"byte list count 0x7FFF", Bytes({0x7F, 0xFF, 0x01}), [](InPacket& p) { p.ReadByteList(); }},
        {"string list without count", Bytes({0x00}), [](InPacket& p) { p.ReadStringList(); }},
        {"string list count 0x7FFF", Bytes({0x7F, 0xFF, 0x00, 0x00}), [](InPacket& p) { p.ReadStringList(); }},
        {"string list negative count", Bytes({0xFF, 0xFE}), [](InPacket& p) { p.ReadStringList(); }},
        {"string list second text missing", Bytes({0x00, 0x02, 0x00, 0x01, 0x00, 0x41}),
         [](InPacket& p) { p.ReadStringList(); }},
        {"string list of empty texts outruns the frame", Bytes({0x00, 0x04, 0x00, 0x00, 0x00, 0x00}),
         [](InPacket& p) { p.ReadStringList(); }},
        {"text cut short after a whole one", Bytes({0x00, 0x01, 0x00, 0x41, 0x00, 0x03, 0x00, 0x42}),
         [](InPacket& p) { EXPECT_EQ(p.ReadString(), QStringLiteral("A")); p.ReadString(); }},
        {"ascii cut short after a whole one", Bytes({0x01, 'a', 0x04, 'b', 'c'}),
         [](InPacket& p) { EXPECT_EQ(p.ReadAsciiString(), QStringLiteral("a")); p.ReadAsciiString(); }},
        {"byte list cut short after a whole one", Bytes({0x00, 0x01, 0x07, 0x00, 0x02, 0x08}),
         [](InPacket& p) { EXPECT_EQ(p.ReadByteList(), QList<int>{7}); p.ReadByteList(); }},
    };
    for (const auto& c : cases) {
        // A new packet for each row, since a failed read gives no promise here about the position
        // it leaves.
        InPacket packet = Frame(c.bytes);
        EXPECT_THROW(c.read(packet), ProtocolError) << c.name;
    }
}

// Texts and byte lists share one block per frame; each must still behave as a text of its own.
TEST(InPacketTest, TextsOfAFrameStayTheirOwnAfterIt)
{
    using R = std::function<QString(InPacket&)>;
    const R utf16 = [](InPacket& p) { return p.ReadString(); };
    const R ascii = [](InPacket& p) { return p.ReadAsciiString(); };
    const R asciiLong = [](InPacket& p) { return p.ReadAsciiStringLong(); };
    // An empty QString compares equal to a null one, so the null column is checked separately: an
    // empty one-byte text is empty but not null, an empty UTF-16 text is null.
    const struct { const char* name; QByteArray bytes; R read; QString expected; bool null; } cases[] = {
        {"ASCII in the one-byte form", Bytes({0x03, 'a', 'b', 'c'}), ascii, QStringLiteral("abc"), false},
        {"empty one-byte text is empty, not null", Bytes({0x00}), ascii, QString(), false},
        {"ASCII in UTF-16", Bytes({0x00, 0x02, 0x00, 0x41, 0x00, 0x62}), utf16, QStringLiteral("Ab"), false},
        {"Vietnamese", Bytes({0x00, 0x04, 0x00, 0x56, 0x00, 0x69, 0x1E, 0xC7, 0x00, 0x74}), utf16,
         QString::fromUtf8("Việt"), false},
        {"empty UTF-16 text is null", Bytes({0x00, 0x00}), utf16, QString(), true},
        {"high byte in the long form", Bytes({0x00, 0x00, 0x00, 0x02, 'x', 0xC3}), asciiLong, QStringLiteral("x?"),
         false},
        {"surrogate pair", Bytes({0x00, 0x02, 0xD8, 0x3D, 0xDE, 0x00}), utf16, QString::fromUtf8("😀"), false},
        {"one letter", Bytes({0x01, 'z'}), ascii, QStringLiteral("z"), false},
    };
    // All rows go into one frame, in order. The zero byte left by the empty UTF-16 row lands
    // behind the last field, so it does not shift the rows that follow.
    QByteArray fields;
    for (const auto& c : cases)
        fields += c.bytes;
    QStringList texts;
    QStringList fromCopy;
    {
        // Packet and copy both end with this scope, so the checks below run on texts that have
        // outlived their reader.
        InPacket packet = Frame(fields);
        texts.append(cases[0].read(packet));
        // Copied after the first read, so it starts at the second row; the first text is therefore
        // added to fromCopy by hand. From there the two readers take turns on the same fields, and
        // neither may overwrite what the other has handed out.
        InPacket copy = packet;
        fromCopy.append(texts.front());
        for (size_t i = 1; i < std::size(cases); ++i) {
            texts.append(cases[i].read(packet));
            fromCopy.append(cases[i].read(copy));
        }
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString& text = texts[qsizetype(i)];
        EXPECT_EQ(text, cases[i].expected) << cases[i].name;
        EXPECT_EQ(text.isNull(), cases[i].null) << cases[i].name;
        EXPECT_EQ(fromCopy[qsizetype(i)], cases[i].expected) << cases[i].name << ": read by a copy";
        // QString keeps a zero unit after its last character, and code that passes utf16() on
        // relies on it. A text that ran straight into its neighbour would fail here.
        EXPECT_EQ(text.utf16()[text.size()], 0) << cases[i].name << ": terminated";
    }
    // Changing one text, in place or by growing it, leaves every other as read.
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A fresh copy each round, so only text i differs from what was read.
        QStringList changed = texts;
        // The 300 added units are far more than any neighbouring text holds, so growing in place
        // would overwrite the texts behind it.
        changed[qsizetype(i)].append(QString(300, QLatin1Char('#')));
        if (!changed[qsizetype(i)].isEmpty())
            changed[qsizetype(i)][0] = QLatin1Char('!');
        for (size_t j = 0; j < std::size(cases); ++j) {
            if (j == i)
                continue;
            // Compared with the table and not with texts, so damage that reached both lists
            // through shared storage would still be seen.
            EXPECT_EQ(changed[qsizetype(j)], cases[j].expected) << cases[i].name << " changed, " << cases[j].name;
        }
    }
    // The last text alive owns the block alone and may grow into it.
    QString last = texts.front();
    // Clearing both lists releases the other references, including the second one to the first
    // text that fromCopy holds. Without this, last would still be shared and the append would take
    // another path.
    texts.clear();
    fromCopy.clear();
    last.append(QString(5000, QLatin1Char('+')));
    EXPECT_EQ(last, QStringLiteral("abc") + QString(5000, QLatin1Char('+')));
}

TEST(InPacketTest, ByteListsOfAFrameStayTheirOwnAfterIt)
{
    QList<QList<int>> lists;
    {
        // Three lists back to back: 1 and -1, an empty one, then 5, 6 and 7. As with the texts,
        // the reader is gone before they are compared.
        InPacket packet = Frame(Bytes({0x00, 0x02, 0x01, 0xFF, 0x00, 0x00, 0x00, 0x03, 0x05, 0x06, 0x07}));
        lists.append(packet.ReadByteList());
        lists.append(packet.ReadByteList());
        lists.append(packet.ReadByteList());
    }
    const QList<QList<int>> expected{{1, -1}, {}, {5, 6, 7}};
    EXPECT_EQ(lists, expected);
    QList<QList<int>> changed = lists;
    // Growing the first list and then writing to it must not reach the third list, nor the
    // originals in lists, which shared their data with changed until now.
    changed[0].append(QList<int>(100, 9));
    changed[0][1] = 2;
    EXPECT_EQ(changed[2], expected[2]);
    EXPECT_EQ(lists, expected);
}

TEST(InPacketTest, TextsOfALongFrameSpanSeveralBlocks)
{
    // 40 texts of 300 units and one of 20000: more than one block's worth, and one larger than a block.
    OutPacket out(QStringLiteral("PONG"));
    // The header has to come first, because InPacket takes the first two bytes as the code.
    out.WriteHeader();
    QStringList written;
    for (int i = 0; i < 40; ++i) {
        // Each text repeats its own character, from U+1EA0 to U+1EC7, so a text that ended up with
        // another's storage would not compare equal.
        written.append(QString(300, QChar(0x1EA0 + i)));
        out.WriteString(written.back());
        // A short text between the long ones makes both string forms alternate within the same
        // frame.
        out.WriteAsciiString(QString::number(i));
    }
    written.append(QString(20000, QLatin1Char('w')));
    out.WriteString(written.back());
    InPacket in(out.ToBytes());
    QStringList read;
    for (int i = 0; i < 40; ++i) {
        read.append(in.ReadString());
        EXPECT_EQ(in.ReadAsciiString(), QString::number(i));
    }
    read.append(in.ReadString());
    EXPECT_EQ(in.Remaining(), 0);
    // Compared after the whole frame has been read, so the early texts must still be intact once
    // the later ones have been stored.
    EXPECT_EQ(read, written);
}

// One field of every kind, none of them empty (an empty text would leave its zero byte).
QByteArray EveryFieldFrame()
{
    OutPacket out(QStringLiteral("GET_TABLE_DATA_EX"));
    out.WriteHeader();
    out.WriteByte(-3);
    out.WriteShort(-300);
    out.WriteInt(std::numeric_limits<qint32>::min());
    out.WriteLong(std::numeric_limits<qint64>::max());
    out.WriteString(QString::fromUtf8("Tiến lên 😀"));
    out.WriteAsciiString(QStringLiteral("id-42"));
    out.WriteAsciiStringLong(QStringLiteral("token"));
    // 255 does not fit a signed byte. It is written as 0xFF, the same byte as -1, and
    // ReadEveryField() expects -1 back.
    out.WriteByteList({-128, 0, 127, 255});
    out.WriteStringList({QString::fromUtf8("Mậu binh"), QStringLiteral("x")});
    return out.ToBytes();
}

void ReadEveryField(InPacket& in)
{
    // The fields carry no type or name, so the reads must follow the order of the writes in
    // EveryFieldFrame() exactly; a change to one needs the same change in the other. The peek
    // comes first to show that it does not disturb what follows.
    EXPECT_EQ(in.ReadByte(true), -3);
    EXPECT_EQ(in.ReadByte(), -3);
    EXPECT_EQ(in.ReadShort(), -300);
    EXPECT_EQ(in.ReadInt(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(in.ReadLong(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(in.ReadString(), QString::fromUtf8("Tiến lên 😀"));
    EXPECT_EQ(in.ReadAsciiString(), QStringLiteral("id-42"));
    EXPECT_EQ(in.ReadAsciiStringLong(), QStringLiteral("token"));
    EXPECT_EQ(in.ReadByteList(), (QList<int>{-128, 0, 127, -1}));
    EXPECT_EQ(in.ReadStringList(), (QStringList{QString::fromUtf8("Mậu binh"), QStringLiteral("x")}));
}

TEST(InPacketTest, EveryWriterRoundTripsThroughItsReader)
{
    InPacket in(EveryFieldFrame());
    ReadEveryField(in);
    // A zero here shows that the readers took exactly as many bytes as the writers produced.
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(InPacketTest, EveryTruncationOfAFrameThrows)
{
    const QByteArray frame = EveryFieldFrame();
    // Starts at 2 because a shorter frame would throw in the constructor, outside EXPECT_THROW,
    // and stops one byte short of the whole frame, which is valid.
    for (qsizetype length = 2; length < frame.size(); ++length) {
        InPacket in(frame.left(length));
        // The value checks inside ReadEveryField() run as well, so the fields ahead of the cut
        // must still be right and the cut field must throw instead of returning part of a value.
        EXPECT_THROW(ReadEveryField(in), ProtocolError) << "cut at " << length;
    }
}

TEST(InPacketTest, ArbitraryBytesNeverReadOutOfBounds)
{
    // Pseudo-random frames through every reader; the sanitizers catch any stray access.
    quint32 state = 12345;
    // Unsigned arithmetic wraps at 2^32 by definition. The result is taken from bits 16 to 23, as
    // the lowest bits of such a generator repeat after short periods.
    const auto next = [&state] { state = state * 1103515245u + 12345u; return quint8(state >> 16); };
    int finished = 0;
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 2 to 41. The two code bytes are always present, so the constructor,
        // which stands outside the try block, has no reason to throw.
        QByteArray frame(2 + next() % 40, '\0');
        for (char& byte : frame)
            byte = char(next());
        InPacket in(frame);
        try {
            for (int step = 0; step < 12; ++step) {
                switch (next() % 8) {
                case 0: in.ReadByte(next() % 2 == 0); break;
                case 1: in.ReadShort(); break;
                case 2: in.ReadInt(); break;
                case 3: in.ReadLong(); break;
                case 4: in.ReadString(); break;
                case 5: in.ReadAsciiString(); break;
                case 6: in.ReadByteList(); break;
                default: in.ReadStringList(); break;
                }
                // A successful read may use up the frame exactly but must not move past its end.
                EXPECT_GE(in.Remaining(), 0);
            }
            // Reached when all twelve reads succeed. A ProtocolError skips it and is an accepted
            // outcome; any other exception leaves the test and fails it.
            ++finished;
        } catch (const ProtocolError&) {
        }
    }
    // Guards the test itself: if the readers stopped reporting errors, the loop alone would still
    // pass.
    EXPECT_LT(finished, 3000) << "hostile frames must fail somewhere";
}

// Qt's message handler is a plain function pointer with no place for user data, so the lines are
// gathered in a global. It outlives a single use and has to be cleared before each one.
QStringList g_logged;

void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logged.append(message);
}

TEST(InPacketTest, DebugStringReadsTheSameAndLogsBothByteOrders)
{
    // Debug output of a category can be switched off by default or by the environment, so the rule
    // makes sure the lines reach the handler.
    QLoggingCategory::setFilterRules(QStringLiteral("portal.net.packet.debug=true"));
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
    // Count 2 with U+0041 and U+0111, then an empty string, then a 9 to show where reading
    // stopped.
    InPacket packet = Frame(Bytes({0x00, 0x02, 0x00, 0x41, 0x01, 0x11, 0x00, 0x00, 0x09}));
    const QString text = packet.ReadStringDebug(true);
    const QString empty = packet.ReadStringDebug(true);
    // The handler is set for the whole process, so the previous one is put back before any check
    // can print.
    qInstallMessageHandler(previous);

    EXPECT_EQ(text, QString::fromUtf8("Ađ"));
    EXPECT_EQ(empty, QString());
    EXPECT_EQ(packet.ReadByte(), 9);
    // The text bytes are logged twice, in decimal: first as received (0, 65, 1, 17), then with
    // each pair swapped (65, 0, 17, 1). The count is not part of the output. An empty string logs
    // the same fixed line twice.
    EXPECT_EQ(g_logged, (QStringList{QStringLiteral("IN RA NE0,65,1,17,"), QStringLiteral("IN RA NE65,0,17,1,"),
                                      QStringLiteral("IN RA NEKHONG CO DATA"),
                                      QStringLiteral("IN RA NEKHONG CO DATA")}));

    g_logged.clear();
    qInstallMessageHandler(CollectMessage);
    InPacket quiet = Frame(Bytes({0x00, 0x01, 0x00, 0x41}));
    // The category is still enabled here, so the missing output is due to the false argument and
    // not to the filter.
    EXPECT_EQ(quiet.ReadStringDebug(false), QStringLiteral("A"));
    qInstallMessageHandler(previous);
    // Filter rules also hold for the whole process; this one would otherwise stay on for the tests
    // that run later.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(g_logged.isEmpty());
}

TEST(InPacketTest, HeaderRecordIsUnsetUntilGiven)
{
    InPacket packet = Frame({});
    EXPECT_FALSE(packet.Header().has_value());
    packet.SetHeader({QStringLiteral("NotInRoom"), QStringLiteral("table 7")});
    // ASSERT and not EXPECT, because the next line dereferences the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(packet.Header().has_value());
    EXPECT_EQ(packet.Header()->ToString(), QStringLiteral("error type: NotInRoom error content table 7"));
}

} // namespace
} // namespace protocol
