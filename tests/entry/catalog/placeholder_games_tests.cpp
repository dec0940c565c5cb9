// The games registered at start-up reach every reader through the catalog alone: the lobby's
// tiles and zones, the table list, the shell and the chat, and a table scene for each table
// game (the placeholder table until the game is built). A new game is one more row.
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "entry/quick_messages.h"
#include "entry/quit_flags.h"
#include "entry/table_interface.h"
#include "entry/table_registry.h"
#include "games/table/placeholder_table.h"
#include "games/table/placeholder_table_scene.h"
#include "lobby/game_entry/table.h"
#include "lobby/placeholder_game_scene.h"
#include "lobby/tablelist/create_panel_rows.h"
#include "lobby/tablelist/create_rules.h"
#include "lobby/tablelist/table_games.h"
#include "tests/support/shell_test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace entry::test {
namespace {

// Puts the catalog back as the start-up filled it.
class CatalogKept {
public:
    CatalogKept() : m_rows(GameCatalog::instance().rows()) {}
    ~CatalogKept()
    {
        GameCatalog::instance().clear();
        for (const GameRow& row : m_rows)
            GameCatalog::instance().add(row);
    }

private:
    std::vector<GameRow> m_rows;
};

TEST(RegisteredGames, TheLobbyTilesFollowTheRegistrationOrder)
{
    QStringList tiles;
    for (const GameRow& row : GameCatalog::instance().rows())
        if (row.tile)
            tiles << row.zoneKey;
    EXPECT_EQ(tiles, (QStringList{"tlmn", "phom", "maubinh", "xocdia", "xidach", "xito", "poker", "chan", "cotuong",
                                  "coup", "covua", "slotmachine"}));
}

TEST(RegisteredGames, EveryTileLeadsToItsZone)
{
    // The entry waits briefly for the table list, on the unscaled clock for the slot machines
    // and half a second, unscaled, for the chess rooms.
    constexpr double kTableWait = 0.05;
    constexpr double kChessWait = 0.5;
    const struct {
        const char* zoneKey;
        const char* gameKey;
        const char* title;
        const char* scene;
        double wait;
        bool unscaled;
    } cases[] = {
        {"tlmn", "1", "TIẾN LÊN MIỀN NAM", "TableList", kTableWait, false},
        {"xocdia", "xocdia", "XÓC ĐĨA", "TableList", kTableWait, false},
        {"maubinh", "maubinh", "MẬU BINH", "TableList", kTableWait, false},
        {"phom", "0", "PHỎM", "TableList", kTableWait, false},
        {"xito", "xito", "XÌ TỐ", "TableList", kTableWait, false},
        {"xidach", "blackjack", "XÌ DZÁCH", "TableList", kTableWait, false},
        {"chan", "chan", "CHẮN", "TableList", kTableWait, false},
        {"poker", "poker", "POKER", "TableList", kTableWait, false},
        {"slotmachine", "Slot", "Slot Machine", "SlotMachineScene", kTableWait, true},
        {"cotuong", "xiangqi", "Cờ Tướng", "WaitChessScene", kChessWait, true},
        {"coup", "mystery_xiangqi", "Cờ Úp", "WaitChessScene", kChessWait, true},
        {"covua", "chess", "Cờ Vua", "WaitChessScene", kChessWait, true},
    };
    for (const auto& c : cases) {
        const auto zone = lobby::zoneGameOf(QString::fromLatin1(c.zoneKey));
        ASSERT_TRUE(zone) << c.zoneKey;
        EXPECT_EQ(zone->gameKey, QString::fromLatin1(c.gameKey)) << c.zoneKey;
        EXPECT_EQ(zone->title, QString::fromUtf8(c.title)) << c.zoneKey;
        EXPECT_EQ(zone->scene, QString::fromLatin1(c.scene)) << c.zoneKey;
        EXPECT_DOUBLE_EQ(zone->wait, c.wait) << c.zoneKey;
        EXPECT_EQ(zone->unscaledWait, c.unscaled) << c.zoneKey;
    }
    EXPECT_FALSE(lobby::zoneGameOf(QStringLiteral("caro")));
    // The chess rooms and the slot machines are entered by a scene the lobby stands in for.
    const QStringList standIns = lobby::PlaceholderGame::sceneNames();
    EXPECT_TRUE(standIns.contains(u"WaitChessScene"));
    EXPECT_TRUE(standIns.contains(u"SlotMachineScene"));
    EXPECT_FALSE(standIns.contains(u"TableList"));
}

TEST(RegisteredGames, EachTableGameOpensThePlaceholderTable)
{
    testsupport::ShellTestWorld world;
    games::registerTableScenes(world.engine().scenes());
    world.startShell();
    const QStringList scenes = lobby::tablelist::tableSceneNames();
    EXPECT_EQ(scenes.size(), 8);
    for (const QString& scene : scenes) {
        const GameRow* row = GameCatalog::instance().byTableScene(scene);
        ASSERT_NE(row, nullptr) << scene.toStdString();
        services::AppState::instance().currentGameTitle.clear();
        world.loadScene(scene, 2);
        engine::Node* screen = world.engine().root().findChild(scene);
        ASSERT_NE(screen, nullptr) << scene.toStdString();
        // A game already built opens its own table, which the shell reaches by its game key.
        if (auto* built = screen->getComponent<TableInterface>()) {
            EXPECT_EQ(TableRegistry::instance().tablesOf(row->gameKey), std::vector<TableInterface*>{built})
                << scene.toStdString();
            continue;
        }
        auto* table = screen->getComponent<games::PlaceholderTable>();
        ASSERT_NE(table, nullptr) << scene.toStdString();
        EXPECT_EQ(table->sceneName(), scene);
        // Without a title in the app state the table names its game from the catalog.
        engine::Node* title = screen->findChild(u"Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getComponent<engine::Text>()->text(), row->title) << scene.toStdString();
    }
}

// What a new table game's folder does at start-up, and every reader sees it.
TEST(RegisteredGames, ANewRowReachesEveryReader)
{
    CatalogKept kept;
    TableGameFacts table;
    table.scene = QStringLiteral("Caro");
    table.seats = 2;
    table.controllers = {QStringLiteral("CaroBoard"), QStringLiteral("CaroController")};
    table.leaveControllers = {QStringLiteral("CaroController")};
    table.quickPhrases = {QStringLiteral("Nhanh lên")};
    table.create.writeDefault = [](protocol::OutPacket& request, std::int32_t) {
        request.WriteByte(0);
        return false;
    };
    table.create.levelDivisor = 5;
    table.create.players = CreateTableFacts::Players::Hidden;
    GameRow row;
    row.zoneKey = QStringLiteral("caro");
    row.gameKey = QStringLiteral("caro");
    row.title = QStringLiteral("CARO");
    row.entryScene = QStringLiteral("TableList");
    row.tile = LobbyTile{QStringLiteral("Caro"), QStringLiteral("CR")};
    row.table = table;
    ASSERT_TRUE(GameCatalog::instance().add(row));

    const QString key = QStringLiteral("caro");
    EXPECT_EQ(TableRegistry::controllersOf(key), table.controllers);
    EXPECT_EQ(QuitFlags::controllersOf(key), table.leaveControllers);
    EXPECT_EQ(QuickMessages::forGame(key), table.quickPhrases);
    EXPECT_TRUE(QuickMessages::gameKeys().contains(key));
    EXPECT_EQ(lobby::tablelist::tableCapacity(key), 2);
    EXPECT_EQ(lobby::tablelist::tableSceneOf(key), u"Caro");
    EXPECT_TRUE(lobby::tablelist::tableSceneNames().contains(u"Caro"));
    ASSERT_TRUE(lobby::zoneGameOf(key));
    EXPECT_EQ(lobby::zoneGameOf(key)->title, u"CARO");
    const lobby::tablelist::CreateRow panel = lobby::tablelist::createRowOf(key);
    EXPECT_EQ(panel.limitOf(100), 20);
    EXPECT_EQ(panel.players, lobby::tablelist::GroupShow::Hidden);
    EXPECT_FALSE(lobby::tablelist::sendsMaxBet(key));
    protocol::OutPacket request(QStringLiteral("CREATE_RULE"));
    EXPECT_FALSE(lobby::tablelist::writeDefaultCreateRules(request, key, 100));
    EXPECT_EQ(request.ToBytes(), QByteArray(1, '\0'));

    testsupport::ShellTestWorld world;
    games::registerTableScenes(world.engine().scenes());
    world.startShell();
    world.loadScene(QStringLiteral("Caro"), 2);
    engine::Node* screen = world.engine().root().findChild(u"Caro");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getComponent<games::PlaceholderTable>(), nullptr);
}

// A game built later replaces its placeholder row, and with it the table scene it builds.
TEST(RegisteredGames, ABuiltGameReplacesItsRowAndScene)
{
    CatalogKept kept;
    GameRow built = *GameCatalog::instance().byGameKey(QStringLiteral("xito"));
    built.table->buildScene = [](engine::Node& root) { root.createChild(QStringLiteral("XiTo")); };
    const auto before = GameCatalog::instance().rows().size();
    ASSERT_TRUE(GameCatalog::instance().add(built));
    EXPECT_EQ(GameCatalog::instance().rows().size(), before);

    testsupport::ShellTestWorld world;
    games::registerTableScenes(world.engine().scenes());
    world.startShell();
    world.loadScene(QStringLiteral("XiTo"), 2);
    engine::Node* screen = world.engine().root().findChild(u"XiTo");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getComponent<games::PlaceholderTable>(), nullptr);
}

} // namespace
} // namespace entry::test
