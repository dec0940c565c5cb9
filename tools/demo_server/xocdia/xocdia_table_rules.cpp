#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/xocdia/xocdia_room.h"

namespace demo {

void addXocDiaTableRules(testsupport::ScriptedServer&, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind("xocdia", [](const RoomSetup& setup) { return std::make_unique<XocDiaRoom>(setup); });
}

} // namespace demo
