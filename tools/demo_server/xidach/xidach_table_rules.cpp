/*
 * Registers the Xì dách table with the demo server: a factory that lets the world build a room,
 * and handlers that pass three player commands to that room's methods.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_requests.h"
#include "tools/demo_server/xidach/xidach_room.h"

namespace demo {

namespace {
const char* const kXiDachGame = "blackjack";
} // namespace

void addXiDachTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kXiDachGame, [](const RoomSetup& setup) { return std::make_unique<XiDachRoom>(setup); });
    onTableRequest<XiDachRoom>(server, world, "BET", [](XiDachRoom& room, const QByteArray& body) { room.placeBet(body); });
    // HIT and STAY carry nothing the room reads, so their bodies are ignored.
    onTableRequest<XiDachRoom>(server, world, "HIT", [](XiDachRoom& room, const QByteArray&) { room.hit(); });
    onTableRequest<XiDachRoom>(server, world, "STAY", [](XiDachRoom& room, const QByteArray&) { room.stay(); });
}

} // namespace demo
