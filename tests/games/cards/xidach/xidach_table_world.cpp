#include "tests/games/cards/xidach/xidach_table_world.h"

#include "core/services/app_state.h"
#include "engine/scene_manager.h"
#include "games/cards/xidach/xidach_controller.h"
#include "games/cards/xidach/xidach_scene.h"
#include "tests/support/log_catcher.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/table_frames.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace games::cards::xidach::test {

namespace wire = testsupport::wire;
namespace frames = demo::frames;

namespace {
testsupport::LogCatcher& logs()
{
    static testsupport::LogCatcher* catcher = new testsupport::LogCatcher;
    return *catcher;
}
int s_barrier = -10;

frames::SeatEntry entryOf(const Player& p)
{
    frames::SeatEntry e;
    e.slot = p.slot;
    e.userId = 100 + p.slot;
    e.nick = p.nick;
    e.avatar = QByteArray("fake") + QByteArray::number(p.slot + 1);
    e.balance = p.balance;
    e.manBalance = 7;
    e.isOwner = p.owner;
    return e;
}
} // namespace

XiDachWorld::XiDachWorld()
{
    logs();
    engine().scenes().registerScene(QStringLiteral("XiDach"), [](engine::Node& root) { buildXiDachScene(root); });
    registerStandIn(QStringLiteral("TableList"));
    startShell();
}

XiDachController* XiDachWorld::open(const QByteArray& full, const QString& bet, const QString& refuseLeave)
{
    if (!connect())
        return nullptr;
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QString::fromLatin1(kMe);
    state.myUserId = 4242;
    state.chipBalance = 50000;
    state.manBalance = 300;
    state.tableMaxBet = 0;
    state.currentGameKey = QStringLiteral("blackjack");
    state.currentTableBet = bet;
    state.currentScreen = QStringLiteral("TableList");
    testsupport::ScriptedServer& s = server();
    s.on(codeOf("GET_TABLE_DATA_EX"), testsupport::replyWith(testsupport::successReply(codeOf("GET_TABLE_DATA_EX"), full)));
    const quint16 leave = codeOf("ENTER_PARENT_PLACE");
    s.on(leave, testsupport::replyWith(refuseLeave.isEmpty() ? testsupport::successReply(leave)
                                                             : testsupport::replyWithStatus(leave, 1, wire::str(refuseLeave))));
    s.onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    loadScene(QStringLiteral("XiDach"));
    XiDachController* table = XiDachController::instance();
    if (!table || !stepUntil([this] { return !sentFields("GET_TABLE_DATA_EX").empty(); }))
        return nullptr;
    settle();
    return XiDachController::instance();
}

QByteArray XiDachWorld::tableData(int mySlot, bool playing, const std::vector<Player>& players, Turn turn, int stateId,
                                  const demo::xidach::Board& board)
{
    frames::TableSnapshot s;
    s.states = {{kBetState, "bet", 2, {}}, {kPrepareState, "prepare", 2, {}}};
    s.mySlot = mySlot;
    s.playing = playing;
    for (const Player& p : players)
        s.seats.push_back(entryOf(p));
    s.turnSlot = turn.slot;
    s.turnLength = turn.seconds;
    s.turnGone = turn.gone;
    s.stateId = stateId;
    return demo::xidach::tableDataFields(s, board);
}

QByteArray XiDachWorld::slotChange(const Player& player, bool leaves)
{
    frames::SeatEntry e = entryOf(player);
    if (leaves)
        e.nick.clear();
    return frames::slotChangedFrame(e);
}

void XiDachWorld::pushFrame(const QByteArray& frame)
{
    server().push(frame);
    settle();
}

void XiDachWorld::settle()
{
    // An unknown state is logged and skipped: once its line is there, every frame pushed
    // before it has been handled.
    const int barrier = s_barrier--;
    if (s_barrier < -100)
        s_barrier = -10;
    const QString line = QStringLiteral("unknown state %1 skipped").arg(barrier);
    const int before = logs().count(line);
    server().push(frames::enterStateFrame(barrier));
    QDeadlineTimer deadline(5000);
    while (logs().count(line) <= before && !deadline.hasExpired()) {
        engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

std::vector<QByteArray> XiDachWorld::sentFields(const char* command)
{
    std::vector<QByteArray> out;
    const quint16 code = codeOf(command);
    for (const testsupport::ReceivedFrame& frame : server().receivedFrames())
        if (testsupport::frameCode(frame.bytes) == code)
            out.push_back(frame.bytes.mid(2));
    return out;
}

} // namespace games::cards::xidach::test
