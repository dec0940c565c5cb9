// The whole road against the demo server's own rules, as a person walks it: from each chess
// tile of the lobby to its wait room, then creating a table, quick play and entering a listed
// table to watch, back to the wait room each time, and back to the lobby.
#include "tests/games/boards/common/chess_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "entry/chat/chat_box.h"
#include "entry/shell.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/common/stand_in_table.h"
#include "games/boards/common/wait_room.h"
#include "lobby/game_entry/download.h"
#include "lobby/game_entry/game_entry.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tests/qt_print.h"
#include "tests/support/demo_chat.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::boards::test {
namespace {

struct Tile {
    const char* zoneKey;
    const char* gameKey;
    const char* tableScene;
};

class DemoRoad : public ::testing::TestWithParam<Tile> {
protected:
    void SetUp() override
    {
        demo::addAllRules(world.server(), std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Instant}));
        world.engine().scenes().registerScene(QStringLiteral("Lobby"), [](engine::Node& root) {
            root.createChild(QStringLiteral("Lobby"))->addComponent<lobby::GameEntry>();
        });
        ASSERT_TRUE(world.connect());
        world.logIn(QString());
        world.loadScene(QStringLiteral("Lobby"));
    }
    ChessControll* waitRoomWithTables()
    {
        ChessControll* room = nullptr;
        const bool shown = world.stepUntil([&] {
            room = world.shownScene() == u"WaitChessScene" ? ChessControll::instance() : nullptr;
            return room && !room->tables().items().empty();
        });
        return shown ? room : nullptr;
    }
    bool atTable(const char* scene)
    {
        return world.stepUntil([&] {
            return world.shownScene() == QString::fromLatin1(scene) && (ChessStandInTable::instance() || ChessTable::instance());
        });
    }
    void back()
    {
        world.step(0.6);
        if (ChessTable* table = ChessTable::instance())
            table->layout().back->invoke();
        else
            ChessStandInTable::instance()->layout().backButton->invoke();
    }

    ChessWorld world;
};

TEST_P(DemoRoad, FromTheTileToTablesAndBackToTheLobby)
{
    const Tile& t = GetParam();
    const QString gameKey = QString::fromLatin1(t.gameKey);
    auto* entry = world.engine().root().findChild(u"Lobby")->getComponent<lobby::GameEntry>();
    ASSERT_TRUE(entry);
    entry->enterZone(QString::fromLatin1(t.zoneKey));
    ChessControll* room = waitRoomWithTables();
    ASSERT_TRUE(room);
    EXPECT_EQ(services::AppState::instance().currentGameKey, gameKey);

    // Create a table: the demo seats the creator.
    room->chessShowPopUpCreateTable(true);
    world.step(0.4);
    room->create().stepChooser(0, 1);
    room->chessCreateTable();
    ASSERT_TRUE(atTable(t.tableScene));
    EXPECT_TRUE(services::AppState::instance().chessPlacePath.startsWith(QStringLiteral("Lobby.") + gameKey + u'.'));
    EXPECT_EQ(services::AppState::instance().chessGameMinutes, 10);
    back();
    room = waitRoomWithTables();
    ASSERT_TRUE(room);

    // Quick play, and back.
    room->chessQuickPlay();
    ASSERT_TRUE(atTable(t.tableScene));
    EXPECT_TRUE(world.stepUntil([] { return services::AppState::instance().clientMode == 1; }));
    back();
    room = waitRoomWithTables();
    ASSERT_TRUE(room);

    // Watch a listed table, and back.
    room->chessGetTableData(room->tables().items().front()->name());
    ASSERT_TRUE(world.stepUntil([room] { return room->join().choice().has_value(); }));
    room->chessJoinRoom(0);
    ASSERT_TRUE(atTable(t.tableScene));
    back();
    room = waitRoomWithTables();
    ASSERT_TRUE(room);

    room->layout().backButton->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"Lobby"; }));
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

// The chess table's own chat button is its one way into the chat, and what is said there comes
// back to the chat list: the lobby's floating shortcut steps aside while the table shows and is
// up again in the wait room.
TEST_P(DemoRoad, TheTablesChatButtonIsItsOneChatOpener)
{
    auto* tiles = world.engine().root().findChild(u"Lobby")->getComponent<lobby::GameEntry>();
    ASSERT_TRUE(tiles);
    tiles->enterZone(QString::fromLatin1(GetParam().zoneKey));
    ChessControll* room = waitRoomWithTables();
    ASSERT_TRUE(room);
    engine::Node* shortcut = world.shell().loadingGojList[entry::ChatBox::kShortcutSlot];
    ASSERT_NE(shortcut, nullptr);
    shortcut->setActive(true);

    room->chessQuickPlay();
    ASSERT_TRUE(atTable(GetParam().tableScene));
    EXPECT_FALSE(shortcut->activeInHierarchy());
    // What the player says there comes back from the table to the chat list.
    ASSERT_TRUE(testsupport::sayAtTable(world, QStringLiteral("Chào bạn"), QStringLiteral("TableChat")));
    EXPECT_TRUE(testsupport::chatListShows(world, QString::fromLatin1(demo::kDemoPlayerName) + QStringLiteral(": Chào bạn")));
    back();
    ASSERT_TRUE(waitRoomWithTables());
    EXPECT_TRUE(shortcut->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Tiles, DemoRoad,
                         ::testing::Values(Tile{"cotuong", "xiangqi", "TableChessTuongScene"},
                                           Tile{"coup", "mystery_xiangqi", "TableChessTuongScene"},
                                           Tile{"covua", "chess", "TableChessVuaScene"}));

} // namespace
} // namespace games::boards::test
