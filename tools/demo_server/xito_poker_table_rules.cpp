/*
 * Offers one room class under two kinds, "xito" and "poker", which differ only in the variant
 * given to the constructor, and routes five betting commands to it. For each such frame the
 * handler looks up the sender's room in the shared world and runs the matching action, or answers
 * with a refusal when the lookup finds no room.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/demo_server/xito_poker_room.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

namespace {
void refuse(testsupport::Session& session, quint16 code, const QString& text)
{
    session.send(testsupport::replyWithStatus(code, 1, Fields().string(text).bytes));
}
} // namespace

void addXiToPokerTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    world->addRoomKind("xito", [](const RoomSetup& setup) {
        return std::make_unique<XiToPokerRoom>(setup, xitopoker::Variant::XiTo);
    });
    world->addRoomKind("poker", [](const RoomSetup& setup) {
        return std::make_unique<XiToPokerRoom>(setup, xitopoker::Variant::Poker);
    });
    using Action = void (*)(XiToPokerRoom&, const QByteArray&);
    // Lambdas without captures convert to plain function pointers, so one table can hold them all.
    // Each action is handed the body, but only RAISE passes it on.
    const std::pair<const char*, Action> actions[] = {
        {"FOLD", [](XiToPokerRoom& room, const QByteArray&) { room.fold(); }},
        {"CHECK", [](XiToPokerRoom& room, const QByteArray&) { room.check(); }},
        {"CALL", [](XiToPokerRoom& room, const QByteArray&) { room.call(); }},
        {"RAISE", [](XiToPokerRoom& room, const QByteArray& body) { room.raise(body); }},
        {"OPEN", [](XiToPokerRoom& room, const QByteArray&) { room.open(); }},
    };
    for (const auto& entry : actions) {
        const quint16 code = frames::codeOf(entry.first);
        const Action action = entry.second;
        // The handler is called after this function has returned, so it copies the code and the
        // pointer, and its shared_ptr copy keeps the world alive.
        server.on(code, [world, code, action](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
            if (XiToPokerRoom* room = world->roomOf<XiToPokerRoom>(frame.clientId))
                action(*room, frame.body());
            else
                refuse(session, code, QStringLiteral("Bạn chưa vào bàn."));
        });
    }
}

} // namespace demo
