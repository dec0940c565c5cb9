/*
 * Drives the table-list scene against a scripted server and compares the request frames the client
 * sends, and the texts and buttons it shows afterwards, with expected ones. A test installs the
 * server's answers with answerPlaces() before the scene loads. It then opens the scene with
 * openTableList(), or with logIn() and loadScene() where the bet levels are not expected to arrive
 * or the app state needs a change in between. Loops over cases go back to "Lobby" after each one,
 * so the next load starts a new list. The app state and the current TableList are reached through
 * global accessors, so a value set there stays until something overwrites it.
 */
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "entry/shell_layout.h"
#include "games/cards/xito_poker/xito_poker_twins.h"
#include "lobby/lasting_handlers.h"
#include "lobby/tablelist/table_list.h"
#include "tests/lobby/tablelist/tablelist_world.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace lobby::tablelist::test {
namespace {

using services::AppState;

// As many levels as the screen has bet buttons, so a full reply leaves no button without an
// amount.
const std::vector<std::int32_t> kLevels{100, 500, 1000, 5000, 10000, 50000, 100000, 500000};

// The road tests compare whole frames, so a missing, extra or reordered field in the client's
// request fails them, not only a wrong place name.
QByteArray enterChild(const char* name)
{
    return TableListWorld::request("ENTER_CHILD_PLACE", [name](protocol::OutPacket& p) {
        p.WriteAsciiString(QString::fromLatin1(name));
        p.WriteString(QString());
        p.WriteByte(0);
    });
}

// The request has no fields: the frame is the header alone.
QByteArray betList()
{
    return TableListWorld::request("LIST_BET_AMT");
}

// One step out of a place. It carries no place name, so leaving two places in a row gives two
// equal frames.
QByteArray leaveOnce()
{
    return TableListWorld::request("ENTER_PARENT_PLACE", [](protocol::OutPacket& p) {
        p.WriteString(QString());
        p.WriteByte(0);
    });
}

class TableListScreen : public ::testing::Test {
protected:
    // A fatal failure here keeps googletest from running the test body, so the tests can rely on
    // an open connection.
    void SetUp() override { ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString(); }

    // Leaves out other requests, such as "GET_CURRENT_PATH", and covers what arrived since the
    // last clearReceivedFrames().
    QList<QByteArray> placeRoad() { return world.sent({"ENTER_CHILD_PLACE", "LIST_BET_AMT"}); }

    TableListWorld world;
};

// `screen` goes into the app state as the screen the player comes from; `road` is the full list of
// place frames expected, in order.
struct RoadCase {
    const char* screen;
    const char* game;
    QList<QByteArray> road;
};

// The screen left tells how deep in the places the player still is. From "Lobby" with game "1" the
// client enters "1", then zone "0", then asks for the levels: three frames. From "TLMNK" it is
// still in the game's place and enters only "0". From "TLMN" it is still in the zone and asks for
// the levels at once.
TEST_F(TableListScreen, ThePlaceRoadDependsOnTheScreenLeft)
{
    const RoadCase cases[] = {
        {"", "1", {betList()}},
        {"Lobby", "0", {enterChild("0"), enterChild("0"), betList()}},
        {"Lobby", "1", {enterChild("1"), enterChild("0"), betList()}},
        {"TLMNK", "1", {enterChild("0"), betList()}},
        {"MauBinhK", "maubinh", {enterChild("0"), betList()}},
        {"XocDiaK", "xocdia", {enterChild("0"), betList()}},
        {"PhomK", "0", {enterChild("0"), betList()}},
        {"TLMN", "1", {betList()}},
        {"XiTo", "xito", {betList()}},
    };
    world.answerPlaces(kLevels);
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.screen);
        // The previous case's frames would otherwise count as part of this road.
        world.server().clearReceivedFrames();
        ASSERT_NE(world.openTableList(QString::fromLatin1(c.game), QString::fromLatin1(c.screen), kLevels.size()),
                  nullptr);
        // "LIST_BET_AMT" is the last step of each road and openTableList() waited for its levels,
        // so the frames before it have arrived too.
        EXPECT_EQ(placeRoad(), c.road);
        world.loadScene(QStringLiteral("Lobby"));
    }
}

// `screen` is a QString because some of the names are put together at run time from factsOf().
struct PutOutCase {
    QString screen;
    const char* game;
    bool entersZone;
};

// The match is on the whole name, not on a final 'K': "XitoK" enters the zone again, while
// "XiDachK" and a bare "K" do not. Without the 'K', "Xito" means the player is still in the zone.
TEST_F(TableListScreen, PutOutOfAnXiDachXiToOrPokerTableTheRoadEntersTheZoneAgain)
{
    using games::cards::xito_poker::factsOf;
    using games::cards::xito_poker::Twin;
    const PutOutCase cases[] = {
        {QStringLiteral("XitoK"), "blackjack", true},
        {QString::fromLatin1(factsOf(Twin::XiTo).scene) + u'K', "xito", true},
        {QString::fromLatin1(factsOf(Twin::Poker).scene) + u'K', "poker", true},
        // Back from the table in the ordinary way, or a name no table leaves: only the levels.
        {QStringLiteral("Xito"), "blackjack", false},
        {QStringLiteral("XiDachK"), "blackjack", false},
        {QStringLiteral("K"), "blackjack", false},
    };
    world.answerPlaces(kLevels);
    for (const PutOutCase& c : cases) {
        SCOPED_TRACE(c.screen.toStdString());
        world.server().clearReceivedFrames();
        ASSERT_NE(world.openTableList(QString::fromLatin1(c.game), c.screen, kLevels.size()), nullptr);
        // `entersZone` adds exactly one frame, the zone "0"; the game's own place is not entered
        // again in either case.
        const QList<QByteArray> road =
            c.entersZone ? QList<QByteArray>{enterChild("0"), betList()} : QList<QByteArray>{betList()};
        EXPECT_EQ(placeRoad(), road);
        world.loadScene(QStringLiteral("Lobby"));
    }
}

// Every table game's put-out marker, as its catalog row names it, takes the same road.
TEST_F(TableListScreen, EveryTableGamesPutOutMarkerEntersTheZoneAgain)
{
    world.answerPlaces(kLevels);
    int games = 0;
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows()) {
        // Rows without a table scene have no table to be put out of, so they have no marker to
        // try.
        if (!row.table || row.table->scene.isEmpty())
            continue;
        ++games;
        // An empty marker falls back to the scene name, so a row with scene "TLMN" and no marker
        // of its own would give "TLMNK".
        const QString marker = (row.table->marker.isEmpty() ? row.table->scene : row.table->marker) + u'K';
        SCOPED_TRACE(marker.toStdString());
        world.server().clearReceivedFrames();
        ASSERT_NE(world.openTableList(row.gameKey, marker, kLevels.size()), nullptr);
        EXPECT_EQ(placeRoad(), (QList<QByteArray>{enterChild("0"), betList()}));
        world.loadScene(QStringLiteral("Lobby"));
    }
    // Without a lower bound, an empty catalog would pass: the loop would check nothing.
    EXPECT_GE(games, 7);
}

// With "MONEY" as the screen left, the client still asks for the current path but takes no step on
// the place road, so the list stays without levels.
TEST_F(TableListScreen, ComingFromAMoneyScreenAsksForNothing)
{
    world.answerPlaces(kLevels);
    // openTableList() does not fit here: it would wait for levels that must not come and return
    // null.
    world.logIn(QStringLiteral("1"), QStringLiteral("MONEY"));
    world.loadScene(QStringLiteral("TableList"));
    // The path request goes first; the levels would come after it.
    ASSERT_TRUE(world.nextFrame("GET_CURRENT_PATH").has_value());
    // A request that must not be sent gives nothing to wait for, so its absence is checked only
    // after a further exchange with the server.
    ASSERT_TRUE(world.roundTrip());
    EXPECT_TRUE(placeRoad().isEmpty());
    EXPECT_TRUE(TableList::instance()->betAmounts().empty());
}

// The expected list holds a single frame, so asking for the path twice would fail as well as
// asking with fields.
TEST_F(TableListScreen, TheCurrentPathIsAskedWithoutFieldsAndItsReplyRead)
{
    world.answerPlaces(kLevels);
    ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size()), nullptr);
    EXPECT_EQ(world.sent({"GET_CURRENT_PATH"}), (QList<QByteArray>{TableListWorld::request("GET_CURRENT_PATH")}));
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

// From "Lobby" with game "1" the full road has three frames. The refusal of the first one must
// stop the other two, so only enterChild("1") is seen.
TEST_F(TableListScreen, ARefusedPlaceEndsTheRoadAndKeepsTheButtons)
{
    world.answerPlaces(kLevels);
    // Set after answerPlaces(), whose answer for the same command it has to take the place of.
    world.server().on(TableListWorld::codeOf("ENTER_CHILD_PLACE"),
                      testsupport::replyWith(TableListWorld::errorReply("ENTER_CHILD_PLACE", QStringLiteral("Lỗi"))));
    world.logIn(QStringLiteral("1"), QStringLiteral("Lobby"));
    world.loadScene(QStringLiteral("TableList"));
    ASSERT_TRUE(world.nextFrame("ENTER_CHILD_PLACE").has_value());
    ASSERT_TRUE(world.roundTrip());
    EXPECT_EQ(placeRoad(), (QList<QByteArray>{enterChild("1")}));
    const TableListLayout& l = TableList::instance()->layout();
    // The screen keeps its starting look: "-" on a button that can still be pressed. This differs
    // from a short level list, which shows "-" too but turns the button off.
    EXPECT_EQ(l.betAmtTextList[0]->text(), QStringLiteral("-"));
    EXPECT_TRUE(l.betAmtButtonList[0]->interactable());
}

// `flags` runs parallel to `amounts`: 1 leaves a level open, 0 closes it, and a level without a
// flag gets 1 from answerPlaces().
struct BetListCase {
    const char* what;
    std::vector<std::int32_t> amounts;
    std::vector<std::int32_t> flags;
    QStringList texts;      // the eight texts after the reply
    QList<bool> pressable;  // the eight buttons after the reply
};

// Amounts are shortened by thousands and millions: 999 stays "999", 5000 becomes "5 K" and 2000000
// becomes "2 M". A closed level keeps its text and only its button is turned off, as the fourth
// one in the first case shows.
TEST_F(TableListScreen, TheBetLevelsFillTheButtons)
{
    const BetListCase cases[] = {
        {"all eight",
         kLevels,
         {1, 1, 1, 0, 1, 1, 1, 1},
         {"100", "500", "1 K", "5 K", "10 K", "50 K", "100 K", "500 K"},
         {true, true, true, false, true, true, true, true}},
        // Buttons without a level have nothing to join.
        {"three levels",
         {999, 5000, 2000000},
         {1, 0, 1},
         {"999", "5 K", "2 M", "-", "-", "-", "-", "-"},
         {true, false, true, false, false, false, false, false}},
        // Levels past the buttons are kept but not shown.
        {"ten levels",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {},
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         {true, true, true, true, true, true, true, true}},
    };
    for (const BetListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own level reply, so the answers are set again before the scene
        // loads.
        world.answerPlaces(c.amounts, c.flags);
        TableList* list = world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), c.amounts.size());
        ASSERT_NE(list, nullptr);
        // Compared with the whole list, not with the eight shown: the ten-level case must keep 9
        // and 10 as well.
        EXPECT_EQ(list->betAmounts(), c.amounts);
        QStringList texts;
        QList<bool> pressable;
        for (int i = 0; i < 8; ++i) {
            texts << list->layout().betAmtTextList[size_t(i)]->text();
            pressable << list->layout().betAmtButtonList[size_t(i)]->interactable();
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(pressable, c.pressable);
        std::int32_t amount = 0;
        // Valid indices end at the number of levels received, not at the number of buttons. With
        // three levels, index 3 is refused although the screen has a button there.
        EXPECT_FALSE(list->betAmountAt(int(c.amounts.size()), amount));
        EXPECT_FALSE(list->betAmountAt(-1, amount));
        world.loadScene(QStringLiteral("Lobby"));
    }
}

// Covers both ways a button can be off: button 1 has a level with flag 0, button 5 has no level at
// all. Neither press may send a zone request or start the transition guard, which would block the
// screen for nothing.
TEST_F(TableListScreen, AClosedLevelRefusesPresses)
{
    world.answerPlaces({100, 500}, {1, 0});
    TableList* list = world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), 2);
    ASSERT_NE(list, nullptr);
    world.server().clearReceivedFrames();
    list->layout().betAmtButtonList[1]->invoke();
    list->layout().betAmtButtonList[5]->invoke();
    // Gives a wrongly started join time to send its request before the frames are checked.
    world.step(0.2);
    EXPECT_TRUE(world.sent({"ENTER_SIBLING_PLACE"}).isEmpty());
    EXPECT_FALSE(list->transitionBlocked());
}

// A count of 0 or below must leave the screen as it was before the reply, with "-" on buttons that
// can still be pressed.
TEST_F(TableListScreen, AnEmptyOrNegativeCountChangesNothing)
{
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        // Supplies the other place answers; the level reply is then replaced by the hand-written
        // one.
        world.answerPlaces({});
        world.server().on(TableListWorld::codeOf("LIST_BET_AMT"),
                          testsupport::replyWith(TableListWorld::reply("LIST_BET_AMT", [count](protocol::OutPacket& p) {
                              // An amount and a flag follow although the count announces none. A
                              // reader that took the byte -3 as unsigned would see 253 levels and
                              // start filling the list from them.
                              p.WriteByte(count);
                              p.WriteInt(5000);
                              p.WriteInt(1);
                          })));
        world.server().clearReceivedFrames();
        world.logIn(QStringLiteral("1"), QStringLiteral("TLMN"));
        world.loadScene(QStringLiteral("TableList"));
        // The level list is empty before and after the reply, so its size cannot tell when the
        // reply has come. The test waits for the request and a round trip instead.
        ASSERT_TRUE(world.nextFrame("LIST_BET_AMT").has_value());
        ASSERT_TRUE(world.roundTrip());
        const TableList* list = TableList::instance();
        EXPECT_TRUE(list->betAmounts().empty());
        EXPECT_EQ(list->layout().betAmtTextList[0]->text(), QStringLiteral("-"));
        EXPECT_TRUE(list->layout().betAmtButtonList[0]->interactable());
        world.loadScene(QStringLiteral("Lobby"));
    }
}

// The first three fields go into the app state; the last three are the texts expected in the
// header.
struct HeaderCase {
    const char* displayName;
    std::int64_t chips;
    std::int64_t man;
    const char* name;
    const char* chipText;
    const char* manText;
};

// A long name is cut to nine characters and three dots: "Người chơi số 1" has fifteen and becomes
// "Người chơ...". "Ngắn" has four and stays whole. An empty display name falls back to myName,
// "tester" here. Balances get thousands separators, and a negative one shows as "0".
TEST_F(TableListScreen, TheHeaderShowsThePlayer)
{
    const HeaderCase cases[] = {
        {"Người chơi số 1", 1234567, 5000, "Người chơ...", "1,234,567", "5,000"},
        {"", 999, -20, "tester", "999", "0"},
        {"Ngắn", -1, 0, "Ngắn", "0", "0"},
    };
    world.answerPlaces(kLevels);
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.displayName);
        world.logIn(QStringLiteral("1"), QStringLiteral("TLMN"), c.chips, c.man);
        // Has to come after logIn(), which writes its own display name, and before the scene loads
        // and fills the header.
        AppState::instance().myDisplayName = QString::fromUtf8(c.displayName);
        world.loadScene(QStringLiteral("TableList"));
        const TableList* list = TableList::instance();
        ASSERT_TRUE(world.stepUntil([list] { return !list->betAmounts().empty(); }));
        const TableListLayout& l = list->layout();
        EXPECT_EQ(l.userNameText->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(l.chipText->text(), QString::fromLatin1(c.chipText));
        EXPECT_EQ(l.manText->text(), QString::fromLatin1(c.manText));
        EXPECT_EQ(l.gameNameFull->text(), QStringLiteral("TIẾN LÊN MIỀN NAM"));
        world.loadScene(QStringLiteral("Lobby"));
    }
}

// A one-letter myName counts as no name. The path request still goes out, but the title stays
// empty, no levels are asked for and the list does not subscribe to balance changes.
TEST_F(TableListScreen, WithoutAPlayerNameTheScreenStaysBare)
{
    world.answerPlaces(kLevels);
    world.logIn(QStringLiteral("1"), QStringLiteral("TLMN"));
    // logIn() sets "tester", so the short name has to be written after it.
    AppState::instance().myName = QStringLiteral("x");
    world.loadScene(QStringLiteral("TableList"));
    ASSERT_TRUE(world.nextFrame("GET_CURRENT_PATH").has_value());
    ASSERT_TRUE(world.roundTrip());
    const TableList* list = TableList::instance();
    EXPECT_TRUE(list->layout().gameNameFull->text().isEmpty());
    EXPECT_TRUE(world.sent({"LIST_BET_AMT"}).isEmpty());
    EXPECT_FALSE(AppState::instance().balanceChanged.isSubscribed(list));
}

// The first half checks that the header follows raised balances, the second that the back button
// undoes the entry: subscription dropped, both places left, app state set for the lobby.
TEST_F(TableListScreen, BalancesFollowTheAppStateUntilTheWayBack)
{
    world.answerPlaces(kLevels);
    TableList* list = world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size());
    ASSERT_NE(list, nullptr);
    // The first argument picks the text that changes, "chip" or "man". The raised value goes
    // through the header's formatting again, so -7 shows as "0".
    AppState::instance().raiseBalanceChanged(QStringLiteral("chip"), 4200);
    AppState::instance().raiseBalanceChanged(QStringLiteral("man"), -7);
    EXPECT_EQ(list->layout().chipText->text(), QStringLiteral("4,200"));
    EXPECT_EQ(list->layout().manText->text(), QStringLiteral("0"));

    world.server().clearReceivedFrames();
    list->layout().backButton->invoke();
    // Checked right after the press, before the lobby shows: the subscription must not last until
    // the scene is gone.
    EXPECT_FALSE(AppState::instance().balanceChanged.isSubscribed(list));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"Lobby"; }));
    // Out of the zone, then out of the game's place (nobody waits for those replies, so the
    // lobby may show before the frames have reached the server).
    ASSERT_TRUE(world.stepUntil([&] { return world.sent({"ENTER_PARENT_PLACE"}).size() >= 2; }));
    EXPECT_EQ(world.sent({"ENTER_PARENT_PLACE"}), (QList<QByteArray>{leaveOnce(), leaveOnce()}));
    // The test opened the list with "TLMN" here, so this value was written after the scene was
    // opened.
    EXPECT_EQ(AppState::instance().currentScreen, QStringLiteral("TableList"));
    EXPECT_EQ(AppState::instance().clientMode, 0);
    EXPECT_EQ(TableList::instance(), nullptr);
}

// Measures the guard on the engine's clock, just before and just after its two seconds: still up
// at 1.8 s after the press, down at 2.2 s.
TEST_F(TableListScreen, TheTransitionGuardLiftsTwoSecondsAfterAPress)
{
    world.answerPlaces(kLevels);
    TableList* list = world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size());
    ASSERT_NE(list, nullptr);
    engine::Node* trans = list->layout().transPanel;
    EXPECT_FALSE(trans->activeSelf());
    // The create button starts a transition as a bet button does; its zone request is refused
    // at once, which ends the join (a join still waiting holds the guard past the 2 s).
    world.server().on(TableListWorld::codeOf("ENTER_SIBLING_PLACE"),
                      testsupport::replyWith(TableListWorld::errorReply("ENTER_SIBLING_PLACE", QStringLiteral("Lỗi"))));
    list->showCreateTablePanels(true);
    // Read before the press, so later steps can be counted from it however long the refusal takes.
    const double pressed = world.engine().clock().time();
    list->createTalbe();
    EXPECT_TRUE(trans->activeSelf());
    EXPECT_TRUE(list->transitionBlocked());
    ASSERT_TRUE(world.waitUntil([&] { return !list->joinWaiting(); }));
    // Past this point the step below would be given a negative time.
    ASSERT_LT(world.engine().clock().time(), pressed + 1.8) << "the refusal took too long to test the guard";
    world.step(pressed + 1.8 - world.engine().clock().time());
    EXPECT_TRUE(trans->activeSelf());
    world.step(0.4);
    EXPECT_FALSE(trans->activeSelf());
    EXPECT_TRUE(list->readyForInput());
    // The guard must stay down, not only drop for a moment.
    world.step(0.5);
    EXPECT_FALSE(trans->activeSelf());
}

// The two pending fields work differently. For pendingNotEnoughChip it only matters that it is not
// empty: "x" appears nowhere and a fixed sentence is shown. pendingKickMessage is shown word for
// word. Both are emptied once shown.
TEST_F(TableListScreen, PendingMessagesShowOnce)
{
    world.answerPlaces(kLevels);
    AppState::instance().pendingNotEnoughChip = QStringLiteral("x");
    AppState::instance().pendingKickMessage = QStringLiteral("Bạn bị mời ra khỏi bàn");
    ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size()), nullptr);
    entry::LoadingControl& shell = world.shell();
    EXPECT_TRUE(AppState::instance().pendingNotEnoughChip.isEmpty());
    EXPECT_TRUE(AppState::instance().pendingKickMessage.isEmpty());
    EXPECT_EQ(shell.layout().confirmText->text(),
              QStringLiteral("Bạn không đủ Gold để chơi tiếp. Vui lòng nạp thêm tiền"));
    EXPECT_TRUE(shell.layout().blackPanel->activeSelf());
    EXPECT_EQ(shell.layout().errorText->text(), QStringLiteral("Bạn bị mời ra khỏi bàn"));

    // Clears what the first opening left on the shell, so anything seen after the second opening
    // would be a repeat.
    shell.closeConfirmDialog();
    shell.layout().errorText->setText(QString());
    world.loadScene(QStringLiteral("Lobby"));
    ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size()), nullptr);
    EXPECT_FALSE(shell.layout().blackPanel->activeSelf());
    EXPECT_TRUE(shell.layout().errorText->text().isEmpty());
}

// Four lines arrive for three text rows: the oldest, from "an", drops out and the rest stay in
// order with the newest last.
TEST_F(TableListScreen, TheChatPreviewShowsTheNewestGeneralLines)
{
    world.answerPlaces(kLevels);
    TableList* list = world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size());
    ASSERT_NE(list, nullptr);
    // General chat lines come as the lobby's lasting "CHAT.MSG", in whatever scene is shown.
    LastingHandlers::registerLobbyHandlers();
    for (const char* name : {"an", "binh", "chi", "dung"})
        world.push("CHAT.MSG", [name](protocol::OutPacket& p) {
            p.WriteByte(0);
            p.WriteAsciiString(QString::fromLatin1(name));
            p.WriteString(QStringLiteral("chào <b>"));
        });
    const auto lines = [&] {
        QStringList shown;
        for (engine::Text* text : list->layout().chat3TextList)
            shown << text->text();
        return shown;
    };
    // "dung" is pushed last, so once that line shows, the earlier ones have been handled too.
    ASSERT_TRUE(world.stepUntil([&] { return lines().contains(QStringLiteral("dung: chào <b>")); }));
    EXPECT_EQ(lines(), (QStringList{"binh: chào <b>", "chi: chào <b>", "dung: chào <b>"}));
    for (engine::Text* text : list->layout().chat3TextList)
        EXPECT_FALSE(text->richText()); // a player's words are never markup
}

// Calls the handler directly with a built frame. The expected "5,000" is kLevels[3], and 3 is the
// last byte of the invitation.
TEST_F(TableListScreen, InvitationsReachOnlyALiveTableList)
{
    const QByteArray invite = TableListWorld::request("INVITE", [](protocol::OutPacket& p) {
        p.WriteAsciiString(QStringLiteral("ban_be"));
        p.WriteByte(0);
        p.WriteShort(12);
        p.WriteString(QString());
        p.WriteByte(0);
        p.WriteByte(3);
    });
    world.answerPlaces(kLevels);
    ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size()), nullptr);
    engine::Text* confirm = world.shell().layout().confirmText;
    // Emptied first, so any text found later comes from this invitation.
    confirm->setText(QString());
    protocol::InPacket first(invite);
    LastingHandlers::onInvite(first);
    EXPECT_TRUE(confirm->text().contains(QStringLiteral("5,000"))) << confirm->text().toStdString();

    world.shell().closeConfirmDialog();
    confirm->setText(QString());
    world.loadScene(QStringLiteral("Lobby"));
    world.step(0.1);
    // Reading moves a packet forward, so the second call gets a fresh one over the same bytes.
    protocol::InPacket second(invite);
    LastingHandlers::onInvite(second);
    EXPECT_TRUE(confirm->text().isEmpty());
}

TEST_F(TableListScreen, Screenshot)
{
    // The last level is closed, so the picture holds a closed button beside open ones.
    world.answerPlaces(kLevels, {1, 1, 1, 1, 1, 1, 1, 0});
    ASSERT_NE(world.openTableList(QStringLiteral("1"), QStringLiteral("Lobby"), kLevels.size(), 1250000), nullptr);
    world.step(0.7);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "tablelist.png");
    const TableListLayout& l = TableList::instance()->layout();
    // The amounts and the header are drawn, not only set.
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(l.betAmtTextList[3]->node())), 100);
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(l.gameNameFull->node())), 100);
}

} // namespace
} // namespace lobby::tablelist::test
