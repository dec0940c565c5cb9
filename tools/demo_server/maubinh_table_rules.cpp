/*
 * Registers the Mậu binh table with the demo server: how its room is made, and what a SUBMIT frame
 * does. The sender's client id picks the room, which answers for itself; a client without such a
 * room gets status 1 and a text instead. The handler's copy of the shared pointer keeps the world
 * alive.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/maubinh_room.h"
#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

namespace {
const char* const kMaubinhGame = "maubinh";
} // namespace

void addMaubinhTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kMaubinhGame, [](const RoomSetup& setup) { return std::make_unique<MaubinhRoom>(setup); });
    const quint16 submit = frames::codeOf("SUBMIT");
    server.on(submit, [world, submit](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (MaubinhRoom* room = world->roomOf<MaubinhRoom>(frame.clientId))
            room->submit(frame.body());
        else
            session.send(testsupport::replyWithStatus(submit, 1, Fields().string(QStringLiteral("Bạn chưa vào bàn.")).bytes));
    });
}

} // namespace demo
