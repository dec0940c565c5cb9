#include "tools/demo_server/demo_rules.h"

#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/taixiu/taixiu_clock.h"

#include "tools/scripted_server/scripted_server.h"

namespace demo {

void addAllRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    using AddRules = void (*)(testsupport::ScriptedServer&);
    static constexpr AddRules areas[] = {
        addDefaultRules,
        addLobbyRoadRules,
    };
    for (const AddRules add : areas)
        add(server);
    using AddWorldRules = void (*)(testsupport::ScriptedServer&, const std::shared_ptr<DemoWorld>&);
    static constexpr AddWorldRules worldAreas[] = {
        addLoginRules,
        addNoticeRules,
        addChatRules,
        addTableListRules,
        addTableRules,
        addTlmnTableRules,
        addMaubinhTableRules,
        addXiDachTableRules,
        addXocDiaTableRules,
        addXiToPokerTableRules,
        addPhomTableRules,
        addChanTableRules,
        addChessZoneRules,
    };
    for (const AddWorldRules add : worldAreas)
        add(server, world);
    std::shared_ptr<TaiXiuClock> taixiu = addTaiXiuRules(server, world);
    // Runs on the server thread, the rooms' own, also when the server stops.
    server.setLeaveObserver([world, taixiu](quint64 clientId) {
        // The round gives its bets back while the world still knows whose they are.
        taixiu->forget(clientId);
        world->forget(clientId);
    });
}

void addAllRules(testsupport::ScriptedServer& server)
{
    addAllRules(server, std::make_shared<DemoWorld>());
}

} // namespace demo
