// One player over a real socket: whichever way the player logs in, the login reply, the profile
// (what the lobby and the table list show), the seat at each game's table, the player's own
// balance change and the chat name the same account with the same balances.
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/tools/demo_server/room_client.h"

#include <gtest/gtest.h>

#include <optional>

namespace demo {
namespace {

// The reply to `command`, skipping the pushes that come before it; an empty Reply when none comes.
Reply replyTo(RoomClient& client, const char* command)
{
    for (int i = 0; i < 50; ++i) {
        const QByteArray frame = client.next();
        if (frame.isEmpty())
            return {};
        if (codeIn(frame) == frames::codeOf(command))
            return replyOf(frame);
    }
    return {};
}

struct Profile {
    QByteArray name;
    QString displayName;
    QByteArray avatar;
    qint64 chips = 0;
    qint64 man = 0;
};

Profile readProfile(const QByteArray& rest)
{
    WireReader in{rest};
    Profile p;
    p.name = in.shortText();
    p.displayName = in.string();
    p.avatar = in.shortText();
    in.byte();
    in.shortText();
    in.string();
    p.chips = in.int64();
    p.man = in.int64();
    return p;
}

struct LoginCase {
    const char* name;
    // The login request and its user name; none: the connection never logs in.
    const char* command;
    QByteArray userName;
    // Who the demo says the player is.
    QByteArray account;
    qint64 userId;
};

// Sends the case's login; the account's id and name as its reply gives them.
std::optional<std::pair<qint64, QByteArray>> logIn(RoomClient& client, const LoginCase& c)
{
    if (!c.command)
        return std::pair<qint64, QByteArray>{kDemoPlayerId, kDemoPlayerName};
    Fields body;
    body.shortText("portal-desktop").shortText("vi-VN").byte(0);
    if (QByteArray(c.command) == "LOGIN_EX")
        body.shortText(c.userName).string("any password").string("ZUDUZUD2").string("");
    else
        body.string("dev-1").shortText("").string("").string("ZUDUZUD2").string("");
    body.byte(1);
    client.send(c.command, body.bytes);
    const Reply reply = replyTo(client, c.command);
    if (reply.status != 0)
        return std::nullopt;
    WireReader in{reply.rest};
    const qint64 id = in.int64();
    return std::pair<qint64, QByteArray>{id, in.shortText()};
}

class DemoAccount : public ::testing::TestWithParam<LoginCase> {};

TEST_P(DemoAccount, LoginProfileSeatAndChatNameOnePlayer)
{
    const LoginCase& c = GetParam();
    RoomFixture f(TableSettings{3, Pace::Normal, 0, 2});
    // Someone else logged in first does not change who this player is.
    ASSERT_TRUE(f.server.start());
    {
        RoomClient other(f.server.url());
        ASSERT_TRUE(other.connected());
        ASSERT_TRUE(logIn(other, LoginCase{"other", "LOGIN_EX", "someone_else", "", 0}).has_value());
    }
    // Each game's table is a connection of its own, as a player coming back logs in again.
    const char* const games[] = {"1", "0", "maubinh", "blackjack", "xito", "poker"};
    for (const char* game : games) {
        SCOPED_TRACE(game);
        RoomClient me(f.server.url());
        ASSERT_TRUE(me.connected());
        const auto login = logIn(me, c);
        ASSERT_TRUE(login.has_value());
        EXPECT_EQ(login->first, c.userId);
        EXPECT_EQ(login->second, c.account);

        me.send("PLAYER_PROFILE", Fields().int64(login->first).byte(15).shortText("").bytes);
        const Reply profileReply = replyTo(me, "PLAYER_PROFILE");
        ASSERT_EQ(profileReply.status, 0);
        const Profile profile = readProfile(profileReply.rest);
        // The lobby shows the name, the table list the display name: both the account's.
        EXPECT_EQ(profile.name, c.account);
        EXPECT_EQ(profile.displayName, QString::fromLatin1(c.account));
        EXPECT_EQ(profile.chips, f.world->ledger().balanceOf(c.account));
        EXPECT_EQ(profile.chips, kDemoOpeningChips);
        EXPECT_EQ(profile.man, kDemoManBalance);

        me.send("ENTER_CHILD_PLACE", Fields().shortText(game).string("").byte(0).bytes);
        ASSERT_EQ(replyTo(me, "ENTER_CHILD_PLACE").status, 0);
        me.send("GET_TABLE_DATA_EX", emptyShortText());
        const Reply data = replyTo(me, "GET_TABLE_DATA_EX");
        ASSERT_EQ(data.status, 0);
        QByteArray board;
        const auto snapshot = frames::readSnapshotHead(data.rest, &board);
        ASSERT_TRUE(snapshot.has_value());
        const frames::SeatEntry* seat = nullptr;
        for (const frames::SeatEntry& s : snapshot->seats)
            if (s.slot == snapshot->mySlot)
                seat = &s;
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->nick, profile.name);
        EXPECT_EQ(seat->userId, login->first);
        EXPECT_EQ(seat->avatar, profile.avatar);
        EXPECT_EQ(seat->balance, profile.chips);
        EXPECT_EQ(seat->manBalance, profile.man);
    }

    RoomClient me(f.server.url());
    ASSERT_TRUE(me.connected());
    ASSERT_TRUE(logIn(me, c).has_value());
    me.send("CHAT.SEND", Fields().string("xin chào").bytes);
    const QByteArray line = [&] {
        for (int i = 0; i < 50; ++i)
            if (const QByteArray frame = me.next(); frame.isEmpty() || codeIn(frame) == frames::codeOf("CHAT.MSG"))
                return frame;
        return QByteArray();
    }();
    ASSERT_FALSE(line.isEmpty());
    WireReader in{line.mid(2)};
    in.byte();
    EXPECT_EQ(in.shortText(), c.account);
}

INSTANTIATE_TEST_SUITE_P(
    Logins, DemoAccount,
    ::testing::Values(LoginCase{"PlayNow", "LOGIN_NOW", "", kDemoPlayerName, kDemoPlayerId},
                      LoginCase{"DemoByName", "LOGIN_EX", kDemoPlayerName, kDemoPlayerName, kDemoPlayerId},
                      // The next id after the demo's own player and the one who came first.
                      LoginCase{"NewName", "LOGIN_EX", "lan_anh", "lan_anh", kDemoPlayerId + 2},
                      LoginCase{"Social", "LOGIN_NEW", "", kDemoPlayerName, kDemoPlayerId},
                      LoginCase{"NeverLoggedIn", nullptr, "", kDemoPlayerName, kDemoPlayerId},
                      // A name with a blank is not a user name: the demo's own player.
                      LoginCase{"BadName", "LOGIN_EX", "a b", kDemoPlayerName, kDemoPlayerId}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace demo
