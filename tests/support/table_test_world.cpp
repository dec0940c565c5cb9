/*
 * Seats a client at a table of the scripted server and gives tests a definite point at which all
 * traffic has been handled. openAt sets the app state and the replies before it loads the scene;
 * afterwards each pushed frame is followed by settle. That works in two directions: a marked frame
 * whose log line shows that the client has caught up, then a ping whose arrival shows that the
 * server has. The waits step the engine by zero under a real-time deadline.
 */
#include "tests/support/table_test_world.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "games/table/table_controller.h"
#include "tests/support/log_catcher.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace testsupport {

SettleBarrier::SettleBarrier(int first, int last, FrameOf frame, LineOf line)
    : m_first(first), m_last(last), m_next(first), m_frame(frame), m_line(line)
{}

// Hands out the current mark, then moves on. From -10 to -12 it gives -10, -11, -12, -10; with
// equal bounds the reset is taken each time and the mark stays the same.
int SettleBarrier::nextMark()
{
    const int mark = m_next;
    if (m_next == m_last)
        m_next = m_first;
    else
        m_next += m_last > m_first ? 1 : -1;
    return mark;
}

// One barrier shared by its users, giving 91 marks before one repeats. Each mark fits a signed
// byte: -10 travels as 0xF6, -100 as 0x9C.
SettleBarrier& unknownStateBarrier()
{
    static SettleBarrier barrier(
        -10, -100, [](int mark) { return frameWithCode(ShellTestWorld::codeOf("ENTER_STATE"), wire::byte(mark)); },
        [](int mark) { return QStringLiteral("unknown state %1 skipped").arg(mark); });
    return barrier;
}

namespace {
// A command no table sends nor the server answers.
const char* const kSettlePing = "PING";
} // namespace

TableTestWorld::TableTestWorld(SettleBarrier& barrier) : m_barrier(barrier)
{
    logs();
}

LogCatcher& TableTestWorld::logs()
{
    // Never freed: log lines may come while the program ends.
    static LogCatcher* catcher = new LogCatcher;
    return *catcher;
}

bool TableTestWorld::openAt(const TableVisit& visit)
{
    if (!connect())
        return false;
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QString::fromLatin1(kMe);
    state.myUserId = 4242;
    state.chipBalance = 50000;
    if (visit.manBalance)
        state.manBalance = *visit.manBalance;
    if (visit.tableMaxBet)
        state.tableMaxBet = *visit.tableMaxBet;
    state.currentGameKey = visit.gameKey;
    state.currentTableBet = visit.bet;
    if (visit.screenLeft)
        state.currentScreen = *visit.screenLeft;
    // The replies must be in place before loadScene, as the table asks for its data once the scene
    // is up.
    ScriptedServer& s = server();
    const quint16 data = codeOf("GET_TABLE_DATA_EX");
    s.on(data, replyWith(successReply(data, visit.fullState)));
    const quint16 leave = codeOf("ENTER_PARENT_PLACE");
    s.on(leave, replyWith(visit.refuseLeave.isEmpty() ? successReply(leave)
                                                      : replyWithStatus(leave, 1, wire::str(visit.refuseLeave))));
    for (const char* command : visit.accepted) {
        const quint16 code = codeOf(command);
        s.on(code, replyWith(successReply(code)));
    }
    // Takes frames without a scripted reply, settle's own pings among them, and answers nothing.
    s.onUnmatched([](const ReceivedFrame&, Session&) {});
    loadScene(visit.scene);
    if (!games::table::TableController::live()
        || !stepUntil([this] { return !sentFields("GET_TABLE_DATA_EX").empty(); }))
        return false;
    // The request has arrived by now, but the client may not have handled the reply yet.
    settle();
    return games::table::TableController::live() != nullptr;
}

void TableTestWorld::pushFrame(const QByteArray& frame)
{
    server().push(frame);
    settle();
}

void TableTestWorld::pushFields(const char* command, const QByteArray& fields)
{
    pushFrame(frameWithCode(codeOf(command), fields));
}

void TableTestWorld::settle()
{
    const int mark = m_barrier.nextMark();
    const QString line = m_barrier.line(mark);
    // Marks come round again, so the line may already be in the log; only one more than before
    // counts.
    const int before = logs().count(line);
    server().push(m_barrier.frame(mark));
    // One deadline serves both waits: time spent on the first is lost to the second.
    QDeadlineTimer deadline(5000);
    while (logs().count(line) <= before && !deadline.hasExpired()) {
        engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Then the other way: one connection keeps its order, so once the server has a frame sent
    // now, it has every frame the client sent before it.
    net::ServerConnection* connection = net::ServerConnection::Current();
    // With no connection there is nothing the client could still be sending.
    if (!connection)
        return;
    const std::size_t pings = sentFields(kSettlePing).size();
    protocol::OutPacket ping(QString::fromLatin1(kSettlePing));
    ping.WriteHeader();
    connection->SendWithHandler(ping.ToBytes(), {}, false, 0);
    while (sentFields(kSettlePing).size() <= pings && !deadline.hasExpired()) {
        engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Pings arrive among the received frames like any other, so they are taken off again.
std::size_t TableTestWorld::framesSent()
{
    return server().receivedFrames().size() - sentFields(kSettlePing).size();
}

bool TableTestWorld::sentWithoutTime(const char* command, std::size_t count, int timeoutMs, WhileWaiting running)
{
    QDeadlineTimer deadline(timeoutMs);
    // `count` is a total since the world began, not a number of new frames: after one earlier
    // send, pass 2 to wait for the next.
    while (sentFields(command).size() < count && !deadline.hasExpired()) {
        if (running == WhileWaiting::FramesOfNoTime)
            engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return sentFields(command).size() >= count;
}

std::vector<QByteArray> TableTestWorld::sentFields(const char* command)
{
    std::vector<QByteArray> out;
    const quint16 code = codeOf(command);
    // The first two bytes are the command's code. A frame with nothing after them yields an empty
    // entry, which still counts as sent.
    for (const ReceivedFrame& frame : server().receivedFrames())
        if (frameCode(frame.bytes) == code)
            out.push_back(frame.bytes.mid(2));
    return out;
}

} // namespace testsupport
