// Tài xỉu's round messages read whole into values: every field in its place, and a short or
// malformed message gives nothing.
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "minigames/taixiu/taixiu_messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace minigames::taixiu::test {
namespace {

QByteArray frame(const char* command, const std::function<void(protocol::OutPacket&)>& write)
{
    protocol::OutPacket p(QString::fromLatin1(command));
    p.WriteHeader();
    write(p);
    return p.ToBytes();
}

std::optional<RoundMessage> read(const char* command, const QByteArray& bytes)
{
    protocol::InPacket in(bytes);
    return readRoundMessage(QString::fromLatin1(command), in);
}

void writeEnter(protocol::OutPacket& p)
{
    p.WriteString(QStringLiteral("bet"));
    p.WriteByte(42);
    p.WriteInt(7);
    p.WriteInt(1234);
    p.WriteLong(5'000'000'000);
    p.WriteLong(250'000);
    p.WriteLong(10'000);
    p.WriteLong(0);
    p.WriteByte(3);
    p.WriteByte(0);
    p.WriteByte(1);
    p.WriteByte(1);
    p.WriteInt(12345);
}

TEST(TaiXiuMessages, TheEntryReplyIsReadFieldByField)
{
    protocol::InPacket in(frame("TAIXIU.ENTER", writeEnter));
    const std::optional<EnterState> s = readEnterReply(in);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->phase, QStringLiteral("bet"));
    EXPECT_EQ(s->seconds, 42);
    EXPECT_EQ(s->bettors[kTai], 7);
    EXPECT_EQ(s->bettors[kXiu], 1234);
    EXPECT_EQ(s->pots[kTai], 5'000'000'000);
    EXPECT_EQ(s->pots[kXiu], 250'000);
    EXPECT_EQ(s->ownBets[kTai], 10'000);
    EXPECT_EQ(s->ownBets[kXiu], 0);
    EXPECT_EQ(s->recentGates, (QList<int>{0, 1, 1}));
    EXPECT_EQ(s->session, 12345);
}

TEST(TaiXiuMessages, AnEntryReplyCutAnywhereGivesNothing)
{
    const QByteArray whole = frame("TAIXIU.ENTER", writeEnter);
    for (qsizetype cut = 2; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        protocol::InPacket in(whole.left(cut));
        EXPECT_FALSE(readEnterReply(in));
    }
}

TEST(TaiXiuMessages, EachRoundMessageIsReadAfterItsLeadingByte)
{
    const std::optional<RoundMessage> pot = read("TAIXIU.UPDATE_POT", frame("TAIXIU.UPDATE_POT", [](auto& p) {
        p.WriteByte(9);
        p.WriteInt(3);
        p.WriteInt(4);
        p.WriteLong(300);
        p.WriteLong(400);
    }));
    ASSERT_TRUE(pot && std::holds_alternative<PotUpdate>(*pot));
    EXPECT_EQ(std::get<PotUpdate>(*pot).bettors[kXiu], 4);
    EXPECT_EQ(std::get<PotUpdate>(*pot).pots[kTai], 300);

    const std::optional<RoundMessage> start = read("TAIXIU.START", frame("TAIXIU.START", [](auto& p) {
        p.WriteByte(0);
        p.WriteByte(50);
        p.WriteInt(777);
    }));
    ASSERT_TRUE(start && std::holds_alternative<RoundStart>(*start));
    EXPECT_EQ(std::get<RoundStart>(*start).seconds, 50);
    EXPECT_EQ(std::get<RoundStart>(*start).session, 777);

    const std::optional<RoundMessage> result = read("TAIXIU.SHOW_RESULT", frame("TAIXIU.SHOW_RESULT", [](auto& p) {
        p.WriteByte(0);
        p.WriteByte(6);
        p.WriteByte(5);
        p.WriteByte(1);
        p.WriteByte(0);
        p.WriteInt(15);
    }));
    ASSERT_TRUE(result && std::holds_alternative<ShowResult>(*result));
    EXPECT_EQ(std::get<ShowResult>(*result).total(), 12);
    EXPECT_EQ(std::get<ShowResult>(*result).waitSeconds, 15);

    const std::optional<RoundMessage> over = read("TAIXIU.GAMEOVER", frame("TAIXIU.GAMEOVER", [](auto& p) {
        p.WriteByte(0);
        p.WriteByte(2);
        p.WriteByte(1);
        p.WriteByte(0);
    }));
    ASSERT_TRUE(over && std::holds_alternative<GameOver>(*over));
    EXPECT_EQ(std::get<GameOver>(*over).recentGates, (QList<int>{1, 0}));
}

TEST(TaiXiuMessages, ShortOrMalformedMessagesGiveNothing)
{
    struct Case {
        const char* what;
        const char* command;
        std::function<void(protocol::OutPacket&)> write;
    };
    const Case cases[] = {
        {"no leading byte", "TAIXIU.PREPARE", [](auto&) {}},
        {"no seconds", "TAIXIU.SELL_GATE", [](auto& p) { p.WriteByte(0); }},
        {"negative seconds", "TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(-3); }},
        {"session cut", "TAIXIU.START", [](auto& p) { p.WriteByte(0); p.WriteByte(5); p.WriteShort(1); }},
        {"pot cut", "TAIXIU.UPDATE_POT", [](auto& p) { p.WriteByte(0); p.WriteInt(1); p.WriteInt(2); p.WriteLong(3); }},
        {"negative pot", "TAIXIU.UPDATE_POT",
         [](auto& p) { p.WriteByte(0); p.WriteInt(1); p.WriteInt(2); p.WriteLong(-3); p.WriteLong(4); }},
        {"die of 7", "TAIXIU.SHOW_RESULT",
         [](auto& p) { p.WriteByte(0); p.WriteByte(7); p.WriteByte(1); p.WriteByte(1); p.WriteByte(0); p.WriteInt(5); }},
        {"gate 2", "TAIXIU.SHOW_RESULT",
         [](auto& p) { p.WriteByte(0); p.WriteByte(1); p.WriteByte(1); p.WriteByte(1); p.WriteByte(2); p.WriteInt(5); }},
        {"result wait cut", "TAIXIU.SHOW_RESULT",
         [](auto& p) { p.WriteByte(0); p.WriteByte(1); p.WriteByte(1); p.WriteByte(1); p.WriteByte(1); }},
        {"gates cut", "TAIXIU.GAMEOVER", [](auto& p) { p.WriteByte(0); p.WriteByte(3); p.WriteByte(1); }},
        {"bad gate in the list", "TAIXIU.GAMEOVER", [](auto& p) { p.WriteByte(0); p.WriteByte(1); p.WriteByte(5); }},
        {"refund to gate -1", "TAIXIU.REFUND", [](auto& p) { p.WriteByte(0); p.WriteLong(10); p.WriteByte(-1); }},
        {"unknown command", "TAIXIU.REPORT", [](auto& p) { p.WriteByte(0); p.WriteInt(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(c.command, frame(c.command, c.write)));
    }
}

} // namespace
} // namespace minigames::taixiu::test
