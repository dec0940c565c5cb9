/*
 * Routes three card requests to the room of the client that sent them, looked up again on each
 * frame rather than remembered. A client without such a room gets a refusal, so each of these
 * requests is answered either way.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/tlmn_room.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

namespace {
const char* const kTlmnGame = "1";

// Same shape as the room's own refusals: status 1, then the text to show.
void refuse(testsupport::Session& session, quint16 code, const QString& text)
{
    session.send(testsupport::replyWithStatus(code, 1, Fields().string(text).bytes));
}
} // namespace

void addTlmnTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind(kTlmnGame, [](const RoomSetup& setup) { return std::make_unique<TlmnRoom>(setup); });
    const quint16 fire = frames::codeOf("FIRE_CARD");
    const quint16 pass = frames::codeOf("PASS_TURN");
    // The handler holds its own shared_ptr, so the world lives at least as long as the handler
    // does. The code is captured by value because the local variable ends with this function.
    server.on(fire, [world, fire](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (TlmnRoom* room = world->roomOf<TlmnRoom>(frame.clientId))
            room->fire(frame.body());
        else
            refuse(session, fire, QStringLiteral("Bạn chưa vào bàn."));
    });
    const quint16 sort = frames::codeOf("SORT_CARD");
    server.on(sort, [world, sort](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (TlmnRoom* room = world->roomOf<TlmnRoom>(frame.clientId))
            room->sort();
        else
            refuse(session, sort, QStringLiteral("Bạn chưa vào bàn."));
    });
    server.on(pass, [world, pass](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (TlmnRoom* room = world->roomOf<TlmnRoom>(frame.clientId))
            room->pass();
        else
            refuse(session, pass, QStringLiteral("Bạn chưa vào bàn."));
    });
}

} // namespace demo
