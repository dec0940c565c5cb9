// The placeholder table scenes: what they show of the table and their way back to the list.
#include "tests/lobby/tablelist/tablelist_world.h"

#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "games/table/placeholder_table.h"
#include "games/table/placeholder_table_scene.h"
#include "lobby/tablelist/table_games.h"
#include "lobby/tablelist/table_list.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace lobby::tablelist::test {
namespace {

// Loads a placeholder table scene from values put in the app state, reads its texts back by node
// name, and follows the leave button to the server and on to the table list. The fixture logs in,
// fills the state and registers the "Poker" scene; each test then loads that scene itself, after
// any change to the state or to the server's replies. The leave tests count the requests the
// server received, both for a granted and for a refused leave. The last test covers the
// registration of the table scenes.
const std::vector<std::int32_t> kLevels{100, 500, 1000, 5000};

// The state is the shared AppState instance, so a test can alter it after SetUp, but must do so
// before loading the scene if the texts are to show the change.
class PlaceholderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect());
        world.answerPlaces(kLevels);
        world.logIn(QStringLiteral("poker"), QStringLiteral("TableList"));
        services::AppState& state = services::AppState::instance();
        state.currentGameTitle = QStringLiteral("POKER");
        state.currentTableId = QStringLiteral("7");
        state.currentTableBet = QStringLiteral("5000");
        state.currentTableLevel = 3;
        state.tableMaxBet = 500;
        // Both modes start at 1 so that the leave test can see them fall to 0; starting at 0 would
        // prove nothing.
        state.clientMode = 1;
        state.requestedClientMode = 1;
        world.engine().scenes().registerScene(QStringLiteral("Poker"), [](engine::Node& root) {
            games::buildPlaceholderTableScene(root, QStringLiteral("Poker"));
        });
    }

    // Null until the scene is loaded. The helpers below look it up afresh on each call, so they
    // hold no pointer to a node of an unloaded scene.
    engine::Node* screen() { return world.engine().root().findChild(u"Poker"); }
    QString textOf(const char* node)
    {
        engine::Node* n = screen() ? screen()->findChild(QString::fromLatin1(node)) : nullptr;
        engine::Text* text = n ? n->getComponent<engine::Text>() : nullptr;
        // A missing screen, node or text component gives "(missing)", which fails a comparison
        // with a readable value instead of dereferencing null.
        return text ? text->text() : QStringLiteral("(missing)");
    }
    engine::Button* leaveButton()
    {
        engine::Node* n = screen() ? screen()->findChild(u"LeaveButton") : nullptr;
        return n ? n->getComponent<engine::Button>() : nullptr;
    }

    TableListWorld world;
};

TEST_F(PlaceholderTest, ShowsTheTableFromTheAppState)
{
    world.loadScene(QStringLiteral("Poker"));
    ASSERT_EQ(world.shownScene(), QStringLiteral("Poker"));
    EXPECT_EQ(textOf("Title"), QStringLiteral("POKER"));
    EXPECT_EQ(textOf("TableNumber"), QStringLiteral("Bàn số 7"));
    EXPECT_EQ(textOf("Bet"), QStringLiteral("Mức cược: 5,000 Gold"));
    // The level in the state counts from zero and is shown from one: 3 reads as 4.
    EXPECT_EQ(textOf("Level"), QStringLiteral("Cấp bàn: 4"));
    EXPECT_EQ(textOf("MaxBet"), QStringLiteral("Cược tối đa: 500"));
    EXPECT_TRUE(textOf("Notice").contains(QStringLiteral("chưa chơi được trong phiên bản này")));
    ASSERT_TRUE(leaveButton());
    EXPECT_EQ(leaveButton()->caption()->text(), QStringLiteral("Rời bàn"));
}

TEST_F(PlaceholderTest, TheScreenReads)
{
    world.loadScene(QStringLiteral("Poker"));
    world.step(0.6);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "placeholder-table.png");
    // The right string in a widget does not prove that it is drawn, so the rendered picture is
    // measured inside each node's rectangle.
    for (const char* node : {"Title", "TableNumber", "Notice", "LeaveButton"})
        EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(screen()->findChild(QString::fromLatin1(node)))), 50)
            << node;
}

TEST_F(PlaceholderTest, WithoutAMaximumBetOrATitleItSaysSo)
{
    services::AppState& state = services::AppState::instance();
    // Zero stands for no maximum and is worded as such, not printed as a number.
    state.tableMaxBet = 0;
    state.currentGameTitle.clear();
    state.currentTableBet = QStringLiteral("5,000"); // as an accepted invitation leaves it
    world.loadScene(QStringLiteral("Poker"));
    EXPECT_EQ(textOf("Title"), QStringLiteral("POKER"));
    // The bet arrives either plain or already grouped; "5000" and "5,000" must both read as 5,000,
    // without a second separator or a cut at the comma.
    EXPECT_EQ(textOf("Bet"), QStringLiteral("Mức cược: 5,000 Gold"));
    EXPECT_EQ(textOf("MaxBet"), QStringLiteral("Cược tối đa: không giới hạn"));
}

TEST_F(PlaceholderTest, LeavingGoesBackToTheTableListWhichOnlyAsksForTheLevels)
{
    world.loadScene(QStringLiteral("Poker"));
    ASSERT_TRUE(leaveButton());
    leaveButton()->invoke();
    const services::AppState& state = services::AppState::instance();
    // Checked straight after the press, before the engine is stepped again: the modes are reset at
    // once, not when the list appears.
    EXPECT_EQ(state.clientMode, 0);
    EXPECT_EQ(state.requestedClientMode, 0);
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    // The state still names the table's scene after the list is shown, which records where the
    // player came from.
    EXPECT_EQ(state.currentScreen, QStringLiteral("Poker"));
    // Comparing the whole list checks two things: exactly one request was sent, and its body is an
    // empty string followed by a zero byte.
    EXPECT_EQ(world.sent({"ENTER_PARENT_PLACE"}),
              QList<QByteArray>{TableListWorld::request("ENTER_PARENT_PLACE", [](protocol::OutPacket& p) {
                  p.WriteString(QString());
                  p.WriteByte(0);
              })});
    TableList* list = TableList::instance();
    ASSERT_TRUE(list);
    ASSERT_TRUE(world.stepUntil([&] { return list->betAmounts().size() == kLevels.size(); }));
    // Read only after the levels have arrived, when the list has finished asking. Leaving already
    // led to the parent place, so the list must not enter a child place again and asks for the
    // levels once.
    EXPECT_TRUE(world.sent({"ENTER_CHILD_PLACE"}).isEmpty());
    EXPECT_EQ(world.sent({"LIST_BET_AMT"}).size(), 1);
}

TEST_F(PlaceholderTest, ARefusedLeaveShowsTheErrorAndKeepsTheTable)
{
    world.server().on(TableListWorld::codeOf("ENTER_PARENT_PLACE"),
                      testsupport::replyWith(TableListWorld::errorReply("ENTER_PARENT_PLACE", QStringLiteral("Đang chơi"))));
    world.loadScene(QStringLiteral("Poker"));
    world.step(0.6); // the cover the table list put up is gone
    // The cover must be down beforehand, or finding it up after the press would not show that the
    // press raised it.
    ASSERT_FALSE(world.shell().layout().loadingCover->activeSelf());
    ASSERT_TRUE(leaveButton());
    leaveButton()->invoke();
    EXPECT_TRUE(world.shell().layout().loadingCover->activeSelf());
    leaveButton()->invoke(); // a second press while the first waits sends nothing
    const entry::ShellLayout& shell = world.shell().layout();
    // The shell has two error panels and either may carry the message, so the wait and the text
    // check accept both.
    ASSERT_TRUE(world.stepUntil([&] { return shell.errorPanel->activeSelf() || shell.errorPanel2->activeSelf(); }));
    EXPECT_TRUE(shell.errorText->text().contains(QStringLiteral("Đang chơi"))
                || shell.errorText2->text().contains(QStringLiteral("Đang chơi")));
    world.step(0.2);
    EXPECT_EQ(world.shownScene(), QStringLiteral("Poker"));
    EXPECT_FALSE(shell.loadingCover->activeSelf());
    EXPECT_EQ(world.sent({"ENTER_PARENT_PLACE"}).size(), 1);

    // A refusal must release the block on repeated presses. The count of sent requests is
    // cumulative, so the new attempt brings it from 1 to 2.
    ASSERT_TRUE(leaveButton()->interactable());
    leaveButton()->invoke();
    EXPECT_TRUE(world.stepUntil([&] { return world.sent({"ENTER_PARENT_PLACE"}).size() == 2; }));
}

TEST_F(PlaceholderTest, RegisteringFillsOnlyTheMissingTableScenes)
{
    // A separate manager starts without the scenes the world registered, so each name found in it
    // comes from registerTableScenes.
    engine::SceneManager fresh(world.engine());
    games::registerTableScenes(fresh);
    for (const QString& scene : tableSceneNames())
        EXPECT_TRUE(fresh.hasScene(scene)) << scene.toStdString();
    EXPECT_EQ(tableSceneNames().size(), 8);

    // The world's stand-in "XiTo" stays what it was.
    games::registerTableScenes(world.engine().scenes());
    world.loadScene(QStringLiteral("XiTo"));
    engine::Node* xiTo = world.engine().root().findChild(u"XiTo");
    ASSERT_TRUE(xiTo);
    // A placeholder would carry this component; its absence shows that the scene registered
    // earlier was not replaced.
    EXPECT_EQ(xiTo->getComponent<games::PlaceholderTable>(), nullptr);
}

} // namespace
} // namespace lobby::tablelist::test
