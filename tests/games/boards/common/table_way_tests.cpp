// A chess table's way back to the wait room on the stand-in table: leaving at once or after a
// running match, the leave registration, sitting down and standing up, entering again, the
// notice, and a leave the server refuses, which keeps the player at a working table.
#include "tests/games/boards/common/chess_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/stand_in_table.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace games::boards::test {
namespace {

QByteArray modeRequest(int mode)
{
    // Mode 1 asks for a seat. Mode 0 gives it up, and is also what registering to leave during a
    // match sends.
    return request("SET_CLIENT_MODE", wire::byte(mode));
}

// Leaves opening the table to each test, since the mode it opens with decides whether the player
// sits or watches.
class TableWayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.logIn(QStringLiteral("xiangqi"), QStringLiteral("WaitChessScene"));
        world.answerZone();
    }
    ChessStandInTable* open(int mode, const char* scene = "TableChessVuaScene")
    {
        ChessStandInTable* table = world.openTable(QString::fromLatin1(scene), mode);
        // openTable sets clientMode to 0, so a 1 here can only have come with the server's
        // confirmation. If it does not come in time, the test gets null and its ASSERT_TRUE stops
        // it.
        if (table && mode == 1 && !world.stepUntil([] { return services::AppState::instance().clientMode == 1; }))
            return nullptr;
        return table;
    }
    // A missing node counts as hidden. activeSelf looks at the node's own switch, not at its
    // parents'.
    static bool shown(engine::Node* node) { return node && node->activeSelf(); }
    QString notice(ChessStandInTable& table) { return table.layout().navigation.chessPopupNotifyText->text(); }

    ChessWorld world;
};

TEST_F(TableWayTest, AskedToPlayTheTableTakesItsSeat)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    // The whole list is compared, so opening must ask for the seat once and no more.
    EXPECT_EQ(world.sent("SET_CLIENT_MODE"), QList<QByteArray>{modeRequest(1)});
    EXPECT_FALSE(shown(table->layout().sitButton->node()));
    EXPECT_TRUE(shown(table->layout().standButton->node()));
    EXPECT_EQ(notice(*table), QStringLiteral("Bạn đã ngồi vào bàn"));
    // A notice stays for one second; 1.05 s is just past it, and by then the text must be cleared
    // along with the popup.
    world.step(1.05);
    EXPECT_FALSE(shown(table->layout().navigation.chessPopupNotify));
    EXPECT_EQ(notice(*table), QString());
    // openTable set 20 minutes a match and -1 seconds a move, which reads as ∞.
    EXPECT_EQ(table->layout().rules->text(), QStringLiteral("Thời gian: 20'/ván, ∞'/nước"));
}

TEST_F(TableWayTest, BackWhileWatchingLeavesAtOnceForTheWaitRoom)
{
    ChessStandInTable* table = open(0);
    ASSERT_TRUE(table);
    EXPECT_TRUE(world.sent("SET_CLIENT_MODE").isEmpty());
    table->layout().backButton->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"WaitChessScene"; }));
    EXPECT_EQ(world.sent("ENTER_PARENT_PLACE"),
              QList<QByteArray>{request("ENTER_PARENT_PLACE", wire::str(QString()) + wire::byte(0))});
    const services::AppState& state = services::AppState::instance();
    // A granted leave writes "ChessTable" here, not the name of the table's scene. openTable had
    // left "WaitChessScene", so the value shows that the leave went through.
    EXPECT_EQ(state.currentScreen, QStringLiteral("ChessTable"));
    EXPECT_EQ(state.clientMode, 0);
    EXPECT_EQ(state.requestedClientMode, 0);
    // Back from a table, the wait room only lists its rooms.
    ASSERT_TRUE(world.waitSent("LIST_ZONE_ROOM"));
    EXPECT_TRUE(world.sent("ENTER_CHILD_PLACE").isEmpty());
}

TEST_F(TableWayTest, BackWhileSeatedWithNoMatchLeavesAtOnce)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    // The seat is set by hand because the scripted server sends no table data that would fill it.
    table->way().seat().isSeated = true;
    table->way().chessBackToWaitRoom(true);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"WaitChessScene"; }));
    // The last byte is 1 for a player in mode 1, where a watcher's leave sends 0.
    EXPECT_EQ(world.sent("ENTER_PARENT_PLACE").value(0),
              request("ENTER_PARENT_PLACE", wire::str(QString()) + wire::byte(1)));
}

TEST_F(TableWayTest, BackInARunningMatchOffersToLeaveAfterIt)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    // Lets the notice from sitting down run out. One still open would take the next notice down
    // with it when its second ends.
    world.step(1.05);
    const StandInLayout& l = table->layout();
    // Replaces the whole seat: flags not named here go back to their defaults, leaveRegistered
    // among them.
    table->way().seat() = {.isSeated = true, .matchRunning = true};
    l.backButton->invoke();
    // The popup slides in, so its resting position can be checked only after this step.
    world.step(0.35);
    ASSERT_TRUE(shown(l.navigation.chessPopupBack));
    EXPECT_EQ(l.navigation.chessPopupBack->position(), QPointF(0, 0));
    EXPECT_TRUE(world.sent("ENTER_PARENT_PLACE").isEmpty());

    l.registerLeave->invoke();
    EXPECT_TRUE(table->way().seat().leaveRegistered);
    EXPECT_EQ(notice(*table), QStringLiteral("Bạn đã đăng ký rời bàn"));
    EXPECT_FALSE(shown(l.backButton->node()));
    EXPECT_TRUE(shown(l.cancelLeave->node()));
    world.step(0.35);
    EXPECT_FALSE(shown(l.navigation.chessPopupBack));
    // The first SET_CLIENT_MODE took the seat on opening, so the registration is the second, at
    // index 1. Cancelling sends the third, at index 2.
    ASSERT_TRUE(world.waitSent("SET_CLIENT_MODE", 2));
    EXPECT_EQ(world.sent("SET_CLIENT_MODE").value(1), modeRequest(0));

    l.cancelLeave->invoke();
    EXPECT_FALSE(table->way().seat().leaveRegistered);
    EXPECT_EQ(notice(*table), QStringLiteral("Bạn đã hủy đăng ký rời bàn"));
    EXPECT_TRUE(shown(l.backButton->node()));
    EXPECT_FALSE(shown(l.cancelLeave->node()));
    ASSERT_TRUE(world.waitSent("SET_CLIENT_MODE", 3));
    EXPECT_EQ(world.sent("SET_CLIENT_MODE").value(2), modeRequest(1));
    // Neither registering nor cancelling moves the player; the table stays on screen throughout.
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableChessVuaScene"));
}

TEST_F(TableWayTest, StayingClosesTheLeavePopup)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    table->way().seat() = {.isSeated = true, .matchRunning = true};
    table->way().chessBackToWaitRoom(true);
    // Waits for the popup to be fully in before answering it; the second wait lets it slide out.
    world.step(0.35);
    table->layout().stayButton->invoke();
    world.step(0.35);
    EXPECT_FALSE(shown(table->layout().navigation.chessPopupBack));
    EXPECT_TRUE(world.sent("ENTER_PARENT_PLACE").isEmpty());
}

TEST_F(TableWayTest, ARefusedLeaveKeepsThePlayerSeatedAtAWorkingTable)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    int changes = 0;
    // A counter on the table's own handler set: it goes up only while the table still hears the
    // server, which is checked after the refusal.
    table->handlers().add(QStringLiteral("SET_TURN"), [&changes](protocol::InPacket&) { ++changes; });
    world.answer("ENTER_PARENT_PLACE", refusal("ENTER_PARENT_PLACE", QStringLiteral("Bạn đang chơi, chưa thể rời bàn.")));
    // Goes straight to the leave request, without the check for a running match that comes with
    // the back button.
    table->way().chessOpenWaitRoom();
    ASSERT_TRUE(world.waitSent("ENTER_PARENT_PLACE"));
    // leaving() holds while the request is pending and must drop on a refusal, or the table would
    // stay stuck on its way out.
    ASSERT_TRUE(world.stepUntil([table] { return !table->way().leaving(); }));
    // Gives a scene change that should not happen the time to show itself.
    world.step(0.3);
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableChessVuaScene"));
    const services::AppState& state = services::AppState::instance();
    // A refusal must leave all three values as they were: both modes still 1, and the screen still
    // the one openTable set.
    EXPECT_EQ(state.clientMode, 1);
    EXPECT_EQ(state.requestedClientMode, 1);
    EXPECT_EQ(state.currentScreen, QStringLiteral("WaitChessScene"));
    // The table still hears its commands.
    world.pushFields("SET_TURN", wire::byte(0));
    ASSERT_TRUE(world.stepUntil([&] { return changes == 1; }));
    // Back again asks again, and this time the server lets the player go.
    world.answer("ENTER_PARENT_PLACE", okReply("ENTER_PARENT_PLACE", wire::byte(0) + wire::byte(0)));
    // No match is marked as running, so the button asks the server at once, with no popup in
    // between.
    table->layout().backButton->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"WaitChessScene"; }));
    // One request was refused and one granted. The table's handler must be gone with it, or the
    // connection would go on calling into a table that has left.
    EXPECT_EQ(world.sent("ENTER_PARENT_PLACE").size(), 2);
    EXPECT_FALSE(world.hasLasting("SET_TURN"));
    EXPECT_EQ(state.clientMode, 0);
}

TEST_F(TableWayTest, StandingUpClearsTheSeatSoBackLeavesAtOnce)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    // With these flags the back button would offer the popup. Reaching the wait room at the end
    // therefore shows that standing up cleared them.
    table->way().seat() = {.isSeated = true, .matchRunning = true, .isOwner = true};
    table->layout().standButton->invoke();
    ASSERT_TRUE(world.stepUntil([] { return services::AppState::instance().clientMode == 0; }));
    EXPECT_EQ(world.sent("SET_CLIENT_MODE").value(1), modeRequest(0));
    EXPECT_FALSE(table->way().seat().isSeated);
    EXPECT_FALSE(table->way().seat().isOwner);
    EXPECT_TRUE(shown(table->layout().sitButton->node()));
    EXPECT_FALSE(shown(table->layout().standButton->node()));
    EXPECT_EQ(notice(*table), QStringLiteral("Bạn đã đứng dậy"));
    table->way().chessBackToWaitRoom(true);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"WaitChessScene"; }));
}

TEST_F(TableWayTest, ARefusedSeatChangesNothing)
{
    ChessStandInTable* table = open(0);
    ASSERT_TRUE(table);
    // Replaces the zone's success. The table was opened in mode 0 and has sent no SET_CLIENT_MODE
    // yet, so the sit button's request is the first to meet it.
    world.answer("SET_CLIENT_MODE", refusal("SET_CLIENT_MODE", QStringLiteral("Bàn đã đủ người chơi.")));
    table->layout().sitButton->invoke();
    ASSERT_TRUE(world.waitSent("SET_CLIENT_MODE"));
    // The wait above covers only the request's arrival; this step leaves time for the refusal to
    // come back and be handled.
    world.step(0.3);
    EXPECT_EQ(services::AppState::instance().clientMode, 0);
    EXPECT_TRUE(shown(table->layout().sitButton->node()));
    EXPECT_FALSE(shown(table->layout().standButton->node()));
    EXPECT_FALSE(shown(table->layout().navigation.chessPopupNotify));
}

TEST_F(TableWayTest, ASecondNoticeWithinTheSecondReplacesTheTextAndClosesWithTheFirst)
{
    ChessStandInTable* table = open(0);
    ASSERT_TRUE(table);
    table->way().showNotice(QStringLiteral("một"));
    world.step(0.6);
    table->way().showNotice(QStringLiteral("hai"));
    EXPECT_EQ(notice(*table), QStringLiteral("hai"));
    // This is 1.05 s after the first notice but only 0.45 s after the second: the second did not
    // restart the clock.
    world.step(0.45);
    EXPECT_FALSE(shown(table->layout().navigation.chessPopupNotify));
}

TEST_F(TableWayTest, EnteringAgainSendsTheTablesPathPasswordAndMode)
{
    ChessStandInTable* table = open(1);
    ASSERT_TRUE(table);
    table->way().requestEnterPlace();
    ASSERT_TRUE(world.waitSent("ENTER_PLACE"));
    // Path, password and mode all come from the app state openTable filled. The zone has no answer
    // for ENTER_PLACE, so only the request is checked.
    EXPECT_EQ(world.sent("ENTER_PLACE").value(0),
              request("ENTER_PLACE", wire::ascii("Lobby.xiangqi.1.55") + wire::str("pw") + wire::byte(1)));
}

TEST_F(TableWayTest, InAReviewBackGoesWhereTheReviewWasOpenedFrom)
{
    ChessStandInTable* table = open(0, "TableChessVuaScene");
    ASSERT_TRUE(table);
    services::AppState& state = services::AppState::instance();
    // Set after opening, so the way back must read the mode when it is used and not remember it
    // from the start.
    state.chessMode = QStringLiteral("replay");
    state.currentScreen = QStringLiteral("Lobby");
    // At a live table this seat would bring up the leave popup. In a review it must be passed
    // over, with no leave request to the server, and currentScreen names the scene to return to.
    table->way().seat() = {.isSeated = true, .matchRunning = true};
    table->way().chessBackToWaitRoom(true);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"Lobby"; }));
    EXPECT_TRUE(world.sent("ENTER_PARENT_PLACE").isEmpty());
}

} // namespace
} // namespace games::boards::test
