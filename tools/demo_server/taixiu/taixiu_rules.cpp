/*
 * Connects the enter, exit and bet commands to one shared clock and its wallet. Each handler reads
 * its frame, calls the clock and answers on the same session; what the clock pushes to followers
 * goes out separately. The handlers hold the clock by shared pointer, so it lives as long as they
 * or the caller keep it.
 */
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/table/wallet.h"
#include "tools/demo_server/taixiu/taixiu_clock.h"
#include "tools/demo_server/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

std::shared_ptr<TaiXiuClock> addTaiXiuRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    auto wallet = std::make_shared<Wallet>(server, world);
    auto clock = std::make_shared<TaiXiuClock>(server, world->settings(), wallet);
    const quint16 enter = frames::codeOf("TAIXIU.ENTER");
    const quint16 exit = frames::codeOf("TAIXIU.EXIT");
    const quint16 bet = frames::codeOf("TAIXIU.BET");
    server.on(enter, [clock, enter](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        session.send(testsupport::successReply(enter, clock->enter(frame.clientId)));
    });
    server.on(exit, [clock, exit](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        // Leaving gives no stake back; that is the work of forget().
        clock->leave(frame.clientId);
        session.send(testsupport::successReply(exit));
    });
    server.on(bet, [clock, bet](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        // The first two bytes are the command code; the amount and then the gate follow, and must
        // be read in that order.
        WireReader in{frame.bytes.mid(2)};
        const qint64 amount = in.int64();
        const int gate = in.byte();
        // An accepted bet pushes the new pots from inside this call, before the reply below is
        // sent.
        if (const std::optional<QString> refusal = clock->bet(frame.clientId, amount, gate))
            session.send(testsupport::replyWithStatus(bet, 1, Fields().string(*refusal).bytes));
        else
            session.send(testsupport::successReply(bet));
    });
    return clock;
}

} // namespace demo
