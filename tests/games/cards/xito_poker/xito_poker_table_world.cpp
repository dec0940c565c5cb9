#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "core/services/app_state.h"
#include "engine/scene_manager.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "games/cards/xito_poker/xito_poker_scene.h"
#include "tests/support/log_catcher.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace games::cards::xito_poker::test {

namespace wire = testsupport::wire;

namespace {
testsupport::LogCatcher& logs()
{
    static testsupport::LogCatcher* catcher = new testsupport::LogCatcher;
    return *catcher;
}
// "KICK_PLAYER" with a status that names nothing is logged and does nothing else: once its
// line is there, every frame pushed before it has been handled. Two digits, so that no mark is
// the start of another.
int s_barrier = 10;
} // namespace

SeatEntry player(int slot, const char* nick, qint64 balance, bool owner)
{
    SeatEntry e;
    e.slot = slot;
    e.userId = 100 + slot;
    e.nick = nick;
    e.avatar = "fake" + QByteArray::number(slot + 1);
    e.balance = balance;
    e.manBalance = 7;
    e.isOwner = owner;
    return e;
}

PokerWorld::PokerWorld(Twin twin) : m_twin(twin)
{
    logs();
    engine().scenes().registerScene(QStringLiteral("XiTo"), [](engine::Node& root) { buildXiToScene(root); });
    engine().scenes().registerScene(QStringLiteral("Poker"), [](engine::Node& root) { buildPokerScene(root); });
    startShell();
}

demo::xitopoker::Variant PokerWorld::variant() const
{
    return m_twin == Twin::XiTo ? demo::xitopoker::Variant::XiTo : demo::xitopoker::Variant::Poker;
}

XiToPokerController* PokerWorld::open(const QByteArray& full, const QString& bet)
{
    if (!connect())
        return nullptr;
    const TwinFacts& facts = factsOf(m_twin);
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QString::fromLatin1(kMe);
    state.myUserId = 4242;
    state.chipBalance = 50000;
    state.manBalance = 300;
    state.currentGameKey = QString::fromLatin1(facts.gameKey);
    state.currentTableBet = bet;
    state.tableMaxBet = 0;
    testsupport::ScriptedServer& s = server();
    s.on(codeOf("GET_TABLE_DATA_EX"), testsupport::replyWith(testsupport::successReply(codeOf("GET_TABLE_DATA_EX"), full)));
    const quint16 leave = codeOf("ENTER_PARENT_PLACE");
    s.on(leave, testsupport::replyWith(testsupport::successReply(leave)));
    s.onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    loadScene(QString::fromLatin1(facts.scene));
    if (!XiToPokerController::live() || !stepUntil([this] { return !sentFields("GET_TABLE_DATA_EX").empty(); }))
        return nullptr;
    settle();
    return XiToPokerController::live();
}

QByteArray PokerWorld::fullState(int mySlot, bool playing, const std::vector<SeatEntry>& players, int turnSlot,
                                 int stateId, const demo::xitopoker::BoardBlock& board) const
{
    demo::frames::TableSnapshot s;
    const std::pair<int, const char*> states[] = {{kCheckTurn, "checkTurn"},
                                                  {kCallTurn, "callTurn"},
                                                  {kLimitedTurn, "limitedTurn"},
                                                  {kLastTurn, "lastTurn"},
                                                  {kWaitTurn, "waitTurn"}};
    for (const auto& [id, name] : states) {
        demo::frames::TableState state;
        state.id = id;
        state.name = name;
        s.states.push_back(state);
    }
    s.mySlot = mySlot;
    s.playing = playing;
    s.seats = players;
    s.turnSlot = turnSlot;
    s.turnLength = turnSlot >= 0 ? 20 : 0;
    s.stateId = stateId;
    return demo::xitopoker::snapshotFields(variant(), s, board);
}

void PokerWorld::push(const QByteArray& frame)
{
    server().push(frame);
    settle();
}

void PokerWorld::pushFields(const char* command, const QByteArray& fields)
{
    push(testsupport::frameWithCode(codeOf(command), fields));
}

void PokerWorld::settle()
{
    const int barrier = s_barrier++;
    if (s_barrier > 99)
        s_barrier = 10;
    const QString line = QStringLiteral("KICK_PLAYER status %1").arg(barrier);
    const int before = logs().count(line);
    server().push(testsupport::frameWithCode(codeOf("KICK_PLAYER"), wire::byte(barrier) + wire::str(QString())));
    QDeadlineTimer deadline(5000);
    while (logs().count(line) <= before && !deadline.hasExpired()) {
        engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

bool PokerWorld::sentWithoutTime(const char* command, std::size_t count)
{
    QDeadlineTimer deadline(5000);
    while (sentFields(command).size() < count) {
        if (deadline.hasExpired())
            return false;
        engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::vector<QByteArray> PokerWorld::sentFields(const char* command)
{
    std::vector<QByteArray> out;
    const quint16 code = codeOf(command);
    for (const testsupport::ReceivedFrame& frame : server().receivedFrames())
        if (testsupport::frameCode(frame.bytes) == code)
            out.push_back(frame.bytes.mid(2));
    return out;
}

} // namespace games::cards::xito_poker::test
