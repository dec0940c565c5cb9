#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/taixiu/taixiu_clock.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

std::shared_ptr<TaiXiuClock> addTaiXiuRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    auto clock = std::make_shared<TaiXiuClock>(server, world->settings());
    const quint16 enter = frames::codeOf("TAIXIU.ENTER");
    const quint16 exit = frames::codeOf("TAIXIU.EXIT");
    server.on(enter, [clock, enter](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        session.send(testsupport::successReply(enter, clock->enter(frame.clientId)));
    });
    server.on(exit, [clock, exit](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        clock->leave(frame.clientId);
        session.send(testsupport::successReply(exit));
    });
    return clock;
}

} // namespace demo
