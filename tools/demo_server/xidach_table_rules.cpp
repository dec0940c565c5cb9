/*
 * Hooks the Xì dách table into the scripted server: the world learns how to build a room, and
 * three commands are routed to the room of the connection that sent them. A connection without
 * such a room gets a refusal.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/demo_server/xidach_room.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

namespace {
const char* const kXiDachGame = "blackjack";

void refuse(testsupport::Session& session, quint16 code, const QString& text)
{
    // The refusal goes out under the code of the request it answers.
    session.send(testsupport::replyWithStatus(code, 1, Fields().string(text).bytes));
}

// One request of the table: run by the connection's room, refused without one.
template <class Act>
void onTable(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world, const char* command, Act act)
{
    const quint16 code = frames::codeOf(command);
    // The handler holds its own shared_ptr to the world, so the world lives as long as the
    // handler; the room is looked up per request.
    server.on(code, [world, code, act](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (XiDachRoom* room = world->roomOf<XiDachRoom>(frame.clientId))
            act(*room, frame.body());
        else
            refuse(session, code, QStringLiteral("Bạn chưa vào bàn."));
    });
}
} // namespace

void addXiDachTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kXiDachGame, [](const RoomSetup& setup) { return std::make_unique<XiDachRoom>(setup); });
    onTable(server, world, "BET", [](XiDachRoom& room, const QByteArray& body) { room.placeBet(body); });
    onTable(server, world, "HIT", [](XiDachRoom& room, const QByteArray&) { room.hit(); });
    onTable(server, world, "STAY", [](XiDachRoom& room, const QByteArray&) { room.stay(); });
}

} // namespace demo
