/*
 * Makes both games available on the demo server: it registers a room kind for each variant, then
 * ties the five betting commands to the matching methods of XiToPokerRoom. Both kinds share that
 * class and differ in the variant passed to it.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_requests.h"
#include "tools/demo_server/xito_poker/xito_poker_room.h"

namespace demo {

void addXiToPokerTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind("xito", [](const RoomSetup& setup) {
        return std::make_unique<XiToPokerRoom>(setup, xitopoker::Variant::XiTo);
    });
    world->addRoomKind("poker", [](const RoomSetup& setup) {
        return std::make_unique<XiToPokerRoom>(setup, xitopoker::Variant::Poker);
    });
    using Action = void (*)(XiToPokerRoom&, const QByteArray&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer Action.
    // RAISE alone uses the request body.
    const std::pair<const char*, Action> actions[] = {
        {"FOLD", [](XiToPokerRoom& room, const QByteArray&) { room.fold(); }},
        {"CHECK", [](XiToPokerRoom& room, const QByteArray&) { room.check(); }},
        {"CALL", [](XiToPokerRoom& room, const QByteArray&) { room.call(); }},
        {"RAISE", [](XiToPokerRoom& room, const QByteArray& body) { room.raise(body); }},
        {"OPEN", [](XiToPokerRoom& room, const QByteArray&) { room.open(); }},
    };
    for (const auto& [name, action] : actions)
        onTableRequest<XiToPokerRoom>(server, world, name, action);
}

} // namespace demo
