/*
 * Adds the Phỏm room kind to the demo world and ties the table's six play commands to the PhomRoom
 * methods that carry them out. The room answers each request itself.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/phom/phom_room.h"
#include "tools/demo_server/table/table_requests.h"

namespace demo {

namespace {
const char* const kPhomGame = "0";
} // namespace

void addPhomTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kPhomGame, [](const RoomSetup& setup) { return std::make_unique<PhomRoom>(setup); });
    using Act = void (*)(PhomRoom&, const QByteArray&);
    // One signature for all, so the commands can sit in a single table: those that need no cards
    // ignore the body. The lambdas capture nothing, which lets them convert to the plain function
    // pointer.
    const std::pair<const char*, Act> requests[] = {
        {"TAKE", [](PhomRoom& room, const QByteArray&) { room.take(); }},
        {"EAT", [](PhomRoom& room, const QByteArray&) { room.eat(); }},
        {"REMOVE", [](PhomRoom& room, const QByteArray& body) { room.discard(body); }},
        {"DROP_AVAILABLE_BAND", [](PhomRoom& room, const QByteArray&) { room.layAll(); }},
        {"DROP_BAND", [](PhomRoom& room, const QByteArray& body) { room.lay(body); }},
        {"SEND_CARD", [](PhomRoom& room, const QByteArray& body) { room.sendCards(body); }},
    };
    for (const auto& [name, act] : requests)
        onTableRequest<PhomRoom>(server, world, name, act);
}

} // namespace demo
