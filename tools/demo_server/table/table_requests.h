#pragma once

// How a game's rules file hands a table request to the connection's room.

#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace demo {

// `command` runs `act(room, body)` on the connection's room of this game; a connection in
// another game's room is handed to the rule of that command installed before (two games may
// both take "BET"); without either it is refused with the text the player sees.
template <class Room, class Act>
void onTableRequest(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world, const char* command,
                    Act act)
{
    const quint16 code = frames::codeOf(command);
    server.on(code, [world, code, act, before = server.rule(code)](const testsupport::ReceivedFrame& frame,
                                                                  testsupport::Session& session) {
        if (Room* room = world->roomOf<Room>(frame.clientId))
            act(*room, frame.body());
        else if (before)
            before(frame, session);
        else
            session.send(testsupport::replyWithStatus(code, 1, Fields().string(QStringLiteral("Bạn chưa vào bàn.")).bytes));
    });
}

} // namespace demo
