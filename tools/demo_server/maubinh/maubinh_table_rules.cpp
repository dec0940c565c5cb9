/*
 * Hooks Mậu binh into the demo server: the world is given a factory that makes a MaubinhRoom from
 * a table's setup, and the body of a SUBMIT request goes to MaubinhRoom::submit.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/maubinh/maubinh_room.h"
#include "tools/demo_server/table/table_requests.h"

namespace demo {

namespace {
const char* const kMaubinhGame = "maubinh";
} // namespace

void addMaubinhTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kMaubinhGame, [](const RoomSetup& setup) { return std::make_unique<MaubinhRoom>(setup); });
    onTableRequest<MaubinhRoom>(server, world, "SUBMIT", [](MaubinhRoom& room, const QByteArray& body) { room.submit(body); });
}

} // namespace demo
