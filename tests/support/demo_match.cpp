/*
 * Brings a test's client to a table list or straight to a table by writing the login state into
 * AppState, with no login request sent. Both entry helpers put the demo rules on the world's
 * server before connecting, so the first request already finds its answer, and register a scene's
 * builder before loading it. One goes on through the table list to a press of a bet button, the
 * other loads the table scene directly. The handler count stands apart from them and reads the
 * current connection's tables.
 */
#include "tests/support/demo_match.h"

#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "lobby/lasting_handlers.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/table_list_layout.h"
#include "lobby/tablelist/table_list_scene.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace testsupport {

bool pressFirstBetButton(ShellTestWorld& world, const std::shared_ptr<demo::DemoWorld>& demoWorld,
                         const DemoEntry& entry)
{
    demo::addAllRules(world.server(), demoWorld);
    world.engine().scenes().registerScene(QStringLiteral("TableList"),
                                          [](engine::Node& root) { lobby::tablelist::buildTableListScene(root); });
    if (!world.connect()) {
        ADD_FAILURE() << "the client did not connect to the demo server";
        return false;
    }
    if (entry.lobbyHandlers)
        lobby::LastingHandlers::registerLobbyHandlers();
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QStringLiteral("demo");
    state.chipBalance = demo::kDemoOpeningChips;
    if (entry.tableMaxBet)
        state.tableMaxBet = *entry.tableMaxBet;
    state.currentGameKey = entry.gameKey;
    state.currentGameTitle = entry.gameTitle;
    state.currentScreen = QStringLiteral("Lobby");
    world.loadScene(QStringLiteral("TableList"));
    // Set inside the wait's condition, so once the wait succeeds it points at the instance that
    // had bets. Until then instance() may still be null, and a list without bets is waited on too,
    // since at(0) below needs a button to be there.
    lobby::tablelist::TableList* list = nullptr;
    if (!world.stepUntil([&] {
            list = lobby::tablelist::TableList::instance();
            return list && !list->betAmounts().empty();
        })) {
        ADD_FAILURE() << "the table list of game " << entry.gameKey.toStdString() << " showed no bet";
        return false;
    }
    list->layout().betAmtButtonList.at(0)->invoke();
    return true;
}

bool openDemoTable(ShellTestWorld& world, const std::shared_ptr<demo::DemoWorld>& demoWorld, const DemoTable& table)
{
    world.engine().scenes().registerScene(table.scene, table.build);
    world.startShell();
    demo::addAllRules(world.server(), demoWorld);
    if (!world.connect()) {
        ADD_FAILURE() << "the client did not connect to the demo server";
        return false;
    }
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QStringLiteral("demo");
    state.myUserId = 1001;
    state.chipBalance = demo::kDemoOpeningChips;
    state.currentGameKey = table.gameKey;
    state.currentTableBet = table.tableBet;
    world.loadScene(table.scene);
    // Checked with no stepping in between, so the scene has to be shown by the time loadScene
    // returns.
    if (world.shownScene() != table.scene) {
        ADD_FAILURE() << "the scene " << table.scene.toStdString() << " did not open";
        return false;
    }
    return true;
}

int lastingHandlersHeld(const QStringList& commands)
{
    // Having no connection gives 0 as well, so a 0 alone does not prove that handlers were
    // removed.
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return 0;
    const net::HandlerTables& tables = connection->GetSocket().Tables();
    int held = 0;
    // A header-only packet is built just to derive the key the tables are searched by. A command
    // listed twice is counted twice.
    for (const QString& command : commands)
        held += tables.HasLasting(protocol::CommandKey(protocol::OutPacket::HeaderOnly(command)));
    return held;
}

} // namespace testsupport
