#include "tools/demo_server/chan/chan_room.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"

namespace demo {

namespace {
const char* const kChanGame = "chan";
} // namespace

void addChanTableRules(testsupport::ScriptedServer&, const std::shared_ptr<DemoWorld>& world)
{
    // The table sends no game command: the room is all there is.
    world->addRoomKind(kChanGame, [](const RoomSetup& setup) { return std::make_unique<ChanRoom>(setup); });
}

} // namespace demo
