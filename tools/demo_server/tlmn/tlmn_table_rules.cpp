/*
 * Ties the card table to the demo server: it registers the room type under its game key and hands
 * the three table requests to the matching methods of a TlmnRoom.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_requests.h"
#include "tools/demo_server/tlmn/tlmn_room.h"

namespace demo {

namespace {
const char* const kTlmnGame = "1";
} // namespace

void addTlmnTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kTlmnGame, [](const RoomSetup& setup) { return std::make_unique<TlmnRoom>(setup); });
    onTableRequest<TlmnRoom>(server, world, "FIRE_CARD", [](TlmnRoom& room, const QByteArray& body) { room.fire(body); });
    // Sorting and passing need nothing from the body, so it is dropped.
    onTableRequest<TlmnRoom>(server, world, "SORT_CARD", [](TlmnRoom& room, const QByteArray&) { room.sort(); });
    onTableRequest<TlmnRoom>(server, world, "PASS_TURN", [](TlmnRoom& room, const QByteArray&) { room.pass(); });
}

} // namespace demo
