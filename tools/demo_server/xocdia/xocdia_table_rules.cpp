/*
 * Ties the Xóc đĩa table to the demo server: it registers a factory for rooms of kind "xocdia" and
 * binds five named table requests to methods of XocDiaRoom. The lambdas only pass the call on, so
 * the room decides what a request does and whether it holds.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_requests.h"
#include "tools/demo_server/xocdia/xocdia_room.h"

namespace demo {

void addXocDiaTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind("xocdia", [](const RoomSetup& setup) { return std::make_unique<XocDiaRoom>(setup); });
    onTableRequest<XocDiaRoom>(server, world, "BET", [](XocDiaRoom& room, const QByteArray& body) { room.placeBet(body); });
    // The request's name says it all here, so its body is ignored.
    onTableRequest<XocDiaRoom>(server, world, "UNBET", [](XocDiaRoom& room, const QByteArray&) { room.unbet(); });
    onTableRequest<XocDiaRoom>(server, world, "SELL_GATE", [](XocDiaRoom& room, const QByteArray& body) { room.sellGate(body); });
    onTableRequest<XocDiaRoom>(server, world, "BUY_GATE", [](XocDiaRoom& room, const QByteArray& body) { room.buyGate(body); });
    onTableRequest<XocDiaRoom>(server, world, "SIDE_BET", [](XocDiaRoom& room, const QByteArray& body) { room.sideBet(body); });
}

} // namespace demo
