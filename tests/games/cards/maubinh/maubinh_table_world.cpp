#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/cards/maubinh/maubinh_scene.h"
#include "tests/support/log_catcher.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace games::cards::maubinh::test {

namespace wire = testsupport::wire;

namespace {
testsupport::LogCatcher& logs()
{
    static testsupport::LogCatcher* catcher = new testsupport::LogCatcher;
    return *catcher;
}
int s_barrier = -10;
} // namespace

MaubinhWorld::MaubinhWorld()
{
    logs();
    engine().scenes().registerScene(QStringLiteral("MauBinh"), [](engine::Node& root) { buildMaubinhScene(root); });
    startShell();
}

MauBinhController* MaubinhWorld::open(const demo::frames::TableSnapshot& snapshot)
{
    if (!connect())
        return nullptr;
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QString::fromLatin1(kMe);
    state.myUserId = 4242;
    state.chipBalance = 50000;
    state.currentGameKey = QStringLiteral("maubinh");
    state.currentTableBet = QStringLiteral("5000");
    testsupport::ScriptedServer& s = server();
    const quint16 data = codeOf("GET_TABLE_DATA_EX");
    s.on(data, testsupport::replyWith(testsupport::successReply(data, demo::frames::snapshotFields(snapshot))));
    const quint16 leave = codeOf("ENTER_PARENT_PLACE");
    s.on(leave, testsupport::replyWith(testsupport::successReply(leave)));
    const quint16 submit = codeOf("SUBMIT");
    s.on(submit, testsupport::replyWith(testsupport::successReply(submit)));
    s.onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    loadScene(QStringLiteral("MauBinh"));
    if (!MauBinhController::instance() || !stepUntil([this] { return !sentFields("GET_TABLE_DATA_EX").empty(); }))
        return nullptr;
    settle();
    return MauBinhController::instance();
}

demo::frames::TableSnapshot MaubinhWorld::snapshot(int mySlot, const std::vector<Player>& players)
{
    demo::frames::TableSnapshot s;
    s.mySlot = mySlot;
    for (const Player& p : players) {
        demo::frames::SeatEntry e;
        e.slot = p.slot;
        e.userId = 100 + p.slot;
        e.nick = p.nick;
        e.avatar = "fake" + QByteArray::number(p.slot + 1);
        e.balance = p.balance;
        e.isOwner = p.owner;
        s.seats.push_back(e);
    }
    return s;
}

demo::frames::Board MaubinhWorld::board(int mySlot, const std::vector<Player>& players, const std::vector<int>& mine)
{
    demo::frames::Board board;
    for (const Player& p : players) {
        demo::frames::BoardSlot block{p.slot, {}};
        std::size_t at = 0;
        for (int b = 0; b < 3; ++b) {
            const int size = b < 2 ? 5 : 3;
            demo::frames::BoardLine line;
            line.kind = b + 1;
            if (p.slot == mySlot) {
                line.listed = true;
                for (int k = 0; k < size && at < mine.size(); ++k)
                    line.cards.push_back(mine[at++]);
            } else {
                line.faceDown = size;
            }
            block.lines.push_back(line);
        }
        board.push_back(block);
    }
    return board;
}

void MaubinhWorld::pushFrame(const QByteArray& frame)
{
    server().push(frame);
    settle();
}

void MaubinhWorld::pushStartMatch(int mySlot, const std::vector<Player>& players, const std::vector<int>& mine)
{
    pushFrame(demo::frames::startMatchFrame({{}, board(mySlot, players, mine)}));
}

void MaubinhWorld::settle()
{
    // An unknown state is logged and skipped: once its line is there, every frame pushed
    // before it has been handled.
    const int barrier = s_barrier--;
    if (s_barrier < -100)
        s_barrier = -10;
    const QString line = QStringLiteral("unknown state %1 skipped").arg(barrier);
    const int before = logs().count(line);
    server().push(testsupport::frameWithCode(codeOf("ENTER_STATE"), wire::byte(barrier)));
    QDeadlineTimer deadline(5000);
    while (logs().count(line) <= before && !deadline.hasExpired()) {
        engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

std::vector<QByteArray> MaubinhWorld::sentFields(const char* command)
{
    std::vector<QByteArray> out;
    const quint16 code = codeOf(command);
    for (const testsupport::ReceivedFrame& frame : server().receivedFrames())
        if (testsupport::frameCode(frame.bytes) == code)
            out.push_back(frame.bytes.mid(2));
    return out;
}

bool MaubinhWorld::waitSent(const char* command, std::size_t count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (sentFields(command).size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return sentFields(command).size() >= count;
}

QPointF MaubinhWorld::centreOf(const engine::Node* card)
{
    return card->localToWorld(card->rect().center());
}

void MaubinhWorld::drag(QPointF from, QPointF to)
{
    engine().input().drag(from, to, 8);
    engine().step(0);
}

} // namespace games::cards::maubinh::test
