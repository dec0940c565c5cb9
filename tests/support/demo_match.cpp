#include "tests/support/demo_match.h"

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

} // namespace testsupport
