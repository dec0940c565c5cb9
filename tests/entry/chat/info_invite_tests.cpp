// Table invitations over the real socket: a batch invites the first players of the zone list,
// and a second batch waits 10 s of the engine's clock.
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "entry/chat/invite_sender.h"
#include "tests/entry/chat/chat_info_world.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

const QString kWait = QStringLiteral("Bạn phải chờ 10 giây nữa mới có thể tiếp tục mời người chơi khác.");

InviteSender& invites()
{
    InviteSender* s = InviteSender::instance();
    if (!s)
        throw std::logic_error("no invitations");
    return *s;
}

QString playerName(int i)
{
    return QStringLiteral("player%1").arg(i);
}

// A "LIST_ZONE_PLAYER" reply of `count` players; only the names matter to the client.
QByteArray zoneList(int count)
{
    return noticeFields([count](protocol::OutPacket& p) {
        p.WriteShort(qint16(count));
        for (int i = 0; i < count; ++i) {
            p.WriteLong(1000 + i);
            p.WriteAsciiString(playerName(i));
            p.WriteByte(1);
            p.WriteLong(5000);
            p.WriteLong(6000);
            p.WriteLong(7000);
            p.WriteShort(3);
            p.WriteAsciiString(QStringLiteral("fake1"));
            p.WriteShort(9);
        }
    });
}

QStringList invitedNames(NoticeWorld& world)
{
    QStringList names;
    for (const auto& frame : world.server().receivedFrames())
        if (frame.code == noticeCode("INVITE")) {
            protocol::InPacket body(frame.bytes);
            names.append(body.ReadAsciiString());
        }
    return names;
}

TEST(ChatInviteTest, BatchInvitesTheFirstPlayersOfTheZoneWithinItsBudget)
{
    struct Case {
        int players;
        int budget;
        int invited;
        const char* message;
    };
    const Case cases[] = {
        {3, 7, 3, "Gửi lời mời thành công"},
        {12, 0, 1, "Gửi lời mời thành công"},
        {12, 9, 10, "Gửi lời mời thành công"},
        {5, 4, 5, "Gửi lời mời thành công"},
        // Nobody to invite is reported as a success all the same.
        {0, 5, 0, "Gửi lời mời thành công!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, budget " << c.budget);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        world.random().value = c.budget;
        world.server().on(noticeCode("LIST_ZONE_PLAYER"), testsupport::replySuccess(zoneList(c.players)));
        world.server().on(noticeCode("INVITE"), testsupport::replySuccess());

        invites().sendInvite();
        ASSERT_TRUE(world.nextFrame("LIST_ZONE_PLAYER"));
        EXPECT_TRUE(invites().hasSendInvite);
        EXPECT_EQ(invites().inviteCooldownSeconds, 10);
        ASSERT_TRUE(world.stepUntil([&] { return world.errorShown() == QString::fromUtf8(c.message); }));
        QStringList expected;
        for (int i = 0; i < c.invited; ++i)
            expected.append(playerName(i));
        EXPECT_TRUE(world.stepUntil([&] { return invitedNames(world).size() >= expected.size(); }));
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(invitedNames(world), expected);
        EXPECT_TRUE(world.server().failures().isEmpty());
    }
}

// The replies of a batch come back together, while the lobby listens for invitations of the
// same command: every reply is its own request's, none is read as an invitation to the player.
TEST(ChatInviteTest, ABatchsRepliesAreNeverReadAsInvitations)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    world.random().value = 7;
    const quint16 invite = noticeCode("INVITE");
    world.server().on(noticeCode("LIST_ZONE_PLAYER"), testsupport::replySuccess(zoneList(3)));
    world.server().expect(invite);
    world.server().expect(invite);
    world.server().expect(invite, [invite](const testsupport::ReceivedFrame&, testsupport::Session& session) {
        for (int i = 0; i < 3; ++i)
            session.send(testsupport::successReply(invite));
    });
    int pushed = 0;
    net::ServerConnection::Current()->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("INVITE")),
                                                          [&](protocol::InPacket&) { ++pushed; }, QString());
    invites().sendInvite();
    ASSERT_TRUE(world.stepUntil([&] { return world.errorShown() == QStringLiteral("Gửi lời mời thành công"); }));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(invitedNames(world), (QStringList{playerName(0), playerName(1), playerName(2)}));
    EXPECT_EQ(pushed, 0);
    EXPECT_EQ(world.server().pendingExpectations(), 0);
}

TEST(ChatInviteTest, AtMostOneBatchEveryTenSeconds)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    world.random().value = 0;
    world.server().on(noticeCode("LIST_ZONE_PLAYER"), testsupport::replySuccess(zoneList(2)));
    world.server().on(noticeCode("INVITE"), testsupport::replySuccess());

    const double start = world.now();
    invites().sendInvite();
    // The batch's replies are waited for with the clock held, so that its ten seconds are the
    // test's steps alone however long the network takes.
    ASSERT_TRUE(world.waitUntil([&] { return world.errorShown() == QStringLiteral("Gửi lời mời thành công"); }));
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(world.now(), start);
    world.closeError();

    // At 4 s, and just before 10 s: only the waiting message, nothing sent.
    for (double at : {4.0, 9.8}) {
        SCOPED_TRACE(at);
        world.stepTo(start + at);
        invites().sendInvite();
        EXPECT_EQ(world.errorShown(), kWait);
        world.closeError();
    }
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.framesOf("LIST_ZONE_PLAYER"), 1);
    EXPECT_EQ(world.framesOf("INVITE"), 1);

    // Past 10 s a new batch starts.
    world.stepTo(start + 10.2);
    EXPECT_FALSE(invites().hasSendInvite);
    invites().sendInvite();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.framesOf("LIST_ZONE_PLAYER"), 2);
}

TEST(ChatInviteTest, CoolDownClearedEarlyRestartsWithTheNextBatch)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    world.server().on(noticeCode("LIST_ZONE_PLAYER"), testsupport::replySuccess(zoneList(0)));

    invites().sendInvite();
    world.step(3);
    // The table list ends the cool-down when it loads; a batch right after counts 10 s anew,
    // whatever became of the first batch's count.
    invites().hasSendInvite = false;
    const double second = world.now();
    invites().sendInvite();
    world.stepTo(second + 9.8);
    EXPECT_TRUE(invites().hasSendInvite);
    world.stepTo(second + 10.2);
    EXPECT_FALSE(invites().hasSendInvite);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.framesOf("LIST_ZONE_PLAYER"), 2);
}

TEST(ChatInviteTest, BadZoneListInvitesNobody)
{
    struct Case {
        const char* what;
        QByteArray reply;
    };
    const Case cases[] = {
        {"negative count", noticeFields([](protocol::OutPacket& p) { p.WriteShort(-1); })},
        {"cut short", zoneList(3).left(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoticeWorld world;
        ASSERT_TRUE(world.connected());
        world.random().value = 9;
        world.server().on(noticeCode("LIST_ZONE_PLAYER"), testsupport::replySuccess(c.reply));
        invites().sendInvite();
        ASSERT_TRUE(world.nextFrame("LIST_ZONE_PLAYER"));
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(world.framesOf("INVITE"), 0);
        EXPECT_EQ(world.errorShown(), QString());
    }
}

} // namespace
} // namespace entry::test
