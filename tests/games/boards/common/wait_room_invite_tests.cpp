// Invitations received in the wait room: the invited table's data asked for in the invitation's
// own room, the popup shown 0.3 s after it, accepting to play or to watch, declining, and no
// invitation at all while the preference "invite" is set. The invited table stays the popup's
// own until it is accepted. And the balances pushed while the wait room is open.
#include "tests/games/boards/common/chess_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "games/boards/common/player_rows.h"
#include "games/boards/common/wait_room.h"
#include "lobby/lasting_handlers.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

// Pushes invitations and balances at an open wait room and checks the popup, the frames sent back
// and the shared AppState. An invitation passes through three stages: the push makes the room ask
// for the table's data, the reply fills invitedTable(), and the popup follows after a delay. The
// table data must therefore be registered as an answer before the push. AppState holds the
// player's own pending table all the while, and accepting is what overwrites it.
QByteArray inviteFields(const QByteArray& inviter, int tableId, const QString& password, int betId)
{
    // Neither single zero byte gives the table's room: the tests expect room 2 for bet id 9
    // although both are 0. The result fits four bets to a room, 9 / 4 = 2.
    return wire::ascii(inviter) + wire::byte(0) + wire::int16(tableId) + wire::str(password) + wire::byte(0)
           + wire::byte(betId);
}

// Rules of the invited table. The popup shows -1 for the turn as "∞", 15 for the match as
// "15'/ván" and the handicap 2 as "Liệt tốt 5".
const std::vector<std::pair<QByteArray, QString>> kInvitedRules{{"matchDuration", QStringLiteral("15")},
                                                                {"turnDuration", QStringLiteral("-1")},
                                                                {"blockSoftware", QStringLiteral("2")},
                                                                {"accDuration", QStringLiteral("3")}};

class InviteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        room = world.openWaitRoom(QStringLiteral("xiangqi"));
        ASSERT_TRUE(room);
        services::AppState& state = services::AppState::instance();
        // Every value here differs from the invited table's, such as 5 minutes against 15 and
        // "mine" against "x", so an invitation that overwrote any of them too early would be
        // noticed.
        state.chessPlacePath = QStringLiteral("Lobby.xiangqi.0.1");
        state.chessRoomPassword = QStringLiteral("mine");
        state.currentTableId = QStringLiteral("1");
        state.currentTableBet = QStringLiteral("100");
        state.currentZoneId = 0;
        state.chessGameMinutes = 5;
    }
    void answerInvitedTable(int players)
    {
        // The resize sets the number of players: 0 removes the first one, 1 keeps him alone, 2
        // adds "khach" after him.
        std::vector<SeatedPlayer> seated{{"vua_co_tuong_99", 5000000, 2}};
        seated.resize(std::size_t(players), {"khach", 7});
        world.answer("GET_TABLE_DATA",
                     okReply("GET_TABLE_DATA", tableDataFields("Lobby.xiangqi.2.31", seated, kInvitedRules, 9)));
    }
    // The player's own pending table is as the test set it up.
    void expectOwnTableKept()
    {
        const services::AppState& state = services::AppState::instance();
        EXPECT_EQ(state.chessPlacePath, QStringLiteral("Lobby.xiangqi.0.1"));
        EXPECT_EQ(state.chessRoomPassword, QStringLiteral("mine"));
        EXPECT_EQ(state.currentTableId, QStringLiteral("1"));
        EXPECT_EQ(state.currentTableBet, QStringLiteral("100"));
        EXPECT_EQ(state.currentZoneId, 0);
        EXPECT_EQ(state.chessGameMinutes, 5);
    }
    // Invited to table 31 of room 2 (bet id 9) while room 0 is shown; waits for the table's data.
    bool invite(int players = 1)
    {
        answerInvitedTable(players);
        world.pushFields("INVITE", inviteFields("vua_co_tuong_99", 31, QStringLiteral("x"), 9));
        // Two waits, because the request going out does not mean its reply has been read. On
        // return the table is known but the popup may not be open yet.
        return world.waitSent("GET_TABLE_DATA") && world.stepUntil([this] { return room->invited().invitedTable().has_value(); });
    }

    ChessWorld world;
    ChessControll* room = nullptr;
};

TEST_F(InviteTest, AsksForTheInvitedTableInItsOwnRoomAndShowsThePopupAMomentLater)
{
    ASSERT_TRUE(invite());
    EXPECT_EQ(world.sent("GET_TABLE_DATA").value(0), request("GET_TABLE_DATA", wire::ascii("Lobby.xiangqi.2.31")));
    // Checked before any more time passes, so this fails if the popup opens together with the
    // data.
    EXPECT_FALSE(room->invited().shown());
    world.step(0.35);
    ASSERT_TRUE(room->invited().shown());
    world.step(0.4);
    const InvitedPopupLayout& l = room->layout().invited;
    // The heading keeps nine characters of the name and adds three dots. The player's row further
    // down shows the same name in full.
    EXPECT_EQ(l.texts[0]->text(), QStringLiteral("vua_co_tu..."));
    EXPECT_EQ(l.texts[1]->text(), QStringLiteral("20,000"));
    EXPECT_EQ(l.texts[2]->text(), QStringLiteral("Liệt tốt 5"));
    EXPECT_EQ(l.texts[3]->text(), QStringLiteral("∞'/nước"));
    EXPECT_EQ(l.texts[4]->text(), QStringLiteral("15'/ván"));
    const std::vector<engine::Node*> rows = player_rows::rows(l.chessElementPlayerInvited);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->findChild(u"Name")->getComponent<engine::Text>()->text(), QStringLiteral("vua_co_tuong_99"));
    EXPECT_EQ(rows[0]->findChild(u"Chips")->getComponent<engine::Text>()->text(), QStringLiteral("5,000,000"));
    EXPECT_TRUE(room->layout().blackPanel->activeSelf());
    expectOwnTableKept();
}


class InviteAccept : public InviteTest, public ::testing::WithParamInterface<int> {};

TEST_P(InviteAccept, EntersTheInvitedTableInTheChosenMode)
{
    const int mode = GetParam();
    ASSERT_TRUE(invite());
    // Long enough for the delay before the popup and for its opening.
    world.step(0.8);
    world.answer("ENTER_PLACE", okReply("ENTER_PLACE"));
    // The mode travels as the last byte of the entry request and is kept in the state for the
    // table scene.
    room->acceptInvitation(mode);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableChessTuongScene"; }));
    EXPECT_EQ(world.sent("ENTER_PLACE"), QList<QByteArray>{request("ENTER_PLACE", wire::ascii("Lobby.xiangqi.2.31")
                                                                                     + wire::str("x") + wire::byte(mode))});
    const services::AppState& state = services::AppState::instance();
    EXPECT_EQ(state.chessPlacePath, QStringLiteral("Lobby.xiangqi.2.31"));
    EXPECT_EQ(state.chessRoomPassword, QStringLiteral("x"));
    EXPECT_EQ(state.currentTableId, QStringLiteral("31"));
    // Stored without separators, while the popup shows the same bet as "20,000".
    EXPECT_EQ(state.currentTableBet, QStringLiteral("20000"));
    EXPECT_EQ(state.currentZoneId, 2);
    EXPECT_EQ(state.chessGameMinutes, 15);
    EXPECT_EQ(state.chessMoveSeconds, -1);
    EXPECT_EQ(state.requestedClientMode, mode);
}

// Runs the test once for each mode byte, 1 and 0.
INSTANTIATE_TEST_SUITE_P(Modes, InviteAccept, ::testing::Values(1, 0));

TEST_F(InviteTest, DecliningClosesThePopupAndKeepsTheOwnTable)
{
    ASSERT_TRUE(invite());
    world.step(0.8);
    room->declineInvitation();
    world.step(0.4);
    EXPECT_FALSE(room->invited().shown());
    EXPECT_FALSE(room->layout().blackPanel->activeSelf());
    // The invited table is forgotten along with the popup, so nothing remains that a later call
    // could accept.
    EXPECT_FALSE(room->invited().invitedTable());
    EXPECT_TRUE(world.sent("ENTER_PLACE").isEmpty());
    expectOwnTableKept();
}

TEST_F(InviteTest, WithInvitationsOffNoneIsShownOrAskedFor)
{
    engine::Preferences::setInt(QStringLiteral("invite"), 1);
    // The reply is registered although no request is expected: if one were sent, the popup would
    // open and the checks below would catch it.
    answerInvitedTable(1);
    world.pushFields("INVITE", inviteFields("vua_co", 31, QString(), 9));
    // A table change pushed after it shows the invitation has been handled.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({44, 0, 1}, false));
    ASSERT_TRUE(world.stepUntil([&] { return room->shownTableIds().contains(u"44"); }));
    // Well past the popup's delay, so one that was merely late would be seen.
    world.step(0.8);
    EXPECT_TRUE(world.sent("GET_TABLE_DATA").isEmpty());
    EXPECT_FALSE(room->invited().shown());
    // Opening the popup directly must not work either, as there is no invited table to show.
    room->chessShowPopupInvited(true);
    world.step(0.4);
    EXPECT_FALSE(room->invited().shown());
    expectOwnTableKept();
}

TEST_F(InviteTest, AnInvitationToATableWithNoPlayerIsNotShown)
{
    answerInvitedTable(0);
    world.pushFields("INVITE", inviteFields("vua_co", 31, QString(), 9));
    ASSERT_TRUE(world.waitSent("GET_TABLE_DATA"));
    // The empty table's reply arrives after the request, so the time given has to cover both the
    // reply and the popup's delay.
    world.step(1.0);
    EXPECT_FALSE(room->invited().shown());
    EXPECT_FALSE(room->invited().invitedTable());
}

TEST_F(InviteTest, AnInvitationWithABetOutsideTheListIsSkipped)
{
    answerInvitedTable(1);
    // Valid ids end at 11, the last option of room 2. 12 is the first beyond it, -1 lies below the
    // list and 40 far outside.
    for (int betId : {12, -1, 40})
        world.pushFields("INVITE", inviteFields("vua_co", 31, QString(), betId));
    world.pushFields("INVITE", QByteArray("\x03", 1)); // cut short
    // Serves as a marker: pushed last, so once table 44 is listed the bad invitations before it
    // have been handled and the missing request means something.
    world.pushFields("TABLE_IN_ROOM_CHANGED", changeFields({44, 0, 1}, false));
    ASSERT_TRUE(world.stepUntil([&] { return room->shownTableIds().contains(u"44"); }));
    world.step(0.5);
    EXPECT_TRUE(world.sent("GET_TABLE_DATA").isEmpty());
    EXPECT_FALSE(room->invited().shown());
}

TEST_F(InviteTest, ALaterInvitationReplacesAnEarlierOne)
{
    ASSERT_TRUE(invite());
    world.step(0.8);
    // Takes the place of the reply registered by invite(), so the second request gets the data of
    // table 8.
    world.answer("GET_TABLE_DATA", okReply("GET_TABLE_DATA", tableDataFields("Lobby.xiangqi.1.8", {{"ban_moi", 9000}},
                                                                              kInvitedRules, 5)));
    world.pushFields("INVITE", inviteFields("ban_moi", 8, QString(), 5));
    // The earlier invitation is still held at this point, so the wait looks for the new table's id
    // and not merely for a table being present.
    ASSERT_TRUE(world.stepUntil([&] { return room->invited().invitedTable()->tableId == 8; }));
    EXPECT_EQ(room->invited().invitedTable()->placePath, QStringLiteral("Lobby.xiangqi.1.8"));
    // Seven characters fit the heading, so this name is shown without dots.
    EXPECT_EQ(room->layout().invited.texts[0]->text(), QStringLiteral("ban_moi"));
}

class WaitRoomBalance : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()); }
    // Sends both balances in one frame, chips first and man second, each as 64 bits after a
    // leading byte.
    void pushBalance(qint64 chips, qint64 man)
    {
        world.pushFields("BALANCE_CHANGED", wire::byte(-1) + wire::int64(chips) + wire::int64(man));
    }
    ChessWorld world;
};

TEST_F(WaitRoomBalance, IsStoredAndShownWhileOpenAndStoredAfterTheHandOver)
{
    // These handlers are registered apart from the wait room, and the last part of the test relies
    // on them to store a balance once that room is gone.
    lobby::LastingHandlers::registerLobbyHandlers();
    ChessControll* room = world.openWaitRoom(QStringLiteral("xiangqi"));
    ASSERT_TRUE(room);
    // Larger than 32 bits can hold, so the stored number and the text with separators both show
    // that nothing was cut off.
    pushBalance(3000000000LL, 42);
    ASSERT_TRUE(world.stepUntil([room] { return room->layout().chipText->text() == u"3,000,000,000"; }));
    EXPECT_EQ(room->layout().manText->text(), QStringLiteral("42"));
    EXPECT_EQ(services::AppState::instance().chipBalance, 3000000000LL);

    world.answer("ENTER_PLACE", okReply("ENTER_PLACE"));
    // The argument joins the table's id and its locked flag: "12False" is table 12, not locked.
    room->chessGetTableData(QStringLiteral("12False"));
    // Joining needs the chosen table, which is only there once its data has been read.
    ASSERT_TRUE(world.stepUntil([room] { return room->join().choice().has_value(); }));
    room->chessJoinRoom(0);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableChessTuongScene"; }));
    // Nobody listens any more, and the balance is stored all the same.
    EXPECT_FALSE(services::AppState::instance().balanceChanged.hasListeners());
    pushBalance(77, 8);
    // Only the state can be watched here, as the texts checked earlier belonged to the room that
    // was left.
    ASSERT_TRUE(world.stepUntil([] { return services::AppState::instance().chipBalance == 77; }));
    EXPECT_EQ(services::AppState::instance().manBalance, 8);
}

} // namespace
} // namespace games::boards::test
