/*
 * Sets up and drives a poker table inside the running client for tests, and reads back what the
 * table shows. A PokerWorld registers the scenes and starts the shell when constructed. A test
 * then builds a reply with fullState, hands it to open, and passes the controller it gets to the
 * free functions, which look only at its widgets. The twin chosen at construction decides both the
 * scene opened and the layout of the reply, so the two always match.
 */
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "engine/node.h"
#include "engine/scene_manager.h"
#include "engine/widgets/text.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "games/cards/xito_poker/xito_poker_scene.h"
#include "tests/support/demo_seats.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"

namespace games::cards::xito_poker::test {

namespace wire = testsupport::wire;

namespace {
// "KICK_PLAYER" with a status that names nothing is logged and does nothing else: once its
// line is there, every frame pushed before it has been handled. Two digits, so that no mark is
// the start of another.
testsupport::SettleBarrier& kickStatusBarrier()
{
    // Built on first use and then shared by every PokerWorld in the process.
    static testsupport::SettleBarrier barrier(
        10, 99,
        [](int mark) {
            // The mark travels as the status byte and comes back in the log text: mark 10 is
            // awaited as "KICK_PLAYER status 10".
            return testsupport::frameWithCode(testsupport::ShellTestWorld::codeOf("KICK_PLAYER"),
                                              wire::byte(mark) + wire::str(QString()));
        },
        [](int mark) { return QStringLiteral("KICK_PLAYER status %1").arg(mark); });
    return barrier;
}
} // namespace

SeatEntry player(int slot, const char* nick, qint64 balance, bool owner)
{
    return testsupport::seatedPlayer(slot, nick, balance, owner, 7);
}

std::vector<SeatEntry> players(std::initializer_list<std::pair<int, const char*>> seats)
{
    std::vector<SeatEntry> out;
    // Each seat gets player's defaults, a balance of 100000 and no ownership. The order given is
    // kept, and a slot listed twice gives two entries.
    for (const auto& [slot, nick] : seats)
        out.push_back(player(slot, nick));
    return out;
}

const table::SeatView& seatView(const XiToPokerController& table, int seat)
{
    // A seat outside the table throws here; -1 does too, since the cast turns it into a huge
    // index.
    return table.widgets().seats.at(std::size_t(seat));
}

QString labelOf(const XiToPokerController& table, int seat)
{
    // A missing label reads like a hidden one, so an empty result does not prove that the seat has
    // a label.
    const engine::Text* label = seatView(table, seat).grade.get();
    return label && label->node()->activeSelf() ? label->text() : QString();
}

std::vector<int> visibleButtons(const XiToPokerController& table)
{
    std::vector<int> out;
    // Places come out in ascending order: with only buttons 0 and 2 shown the result is {0, 2}.
    for (int i = 0; i < kButtons; ++i)
        if (testsupport::shown(table.widgets().buttons[std::size_t(i)]))
            out.push_back(i);
    return out;
}

PokerWorld::PokerWorld(Twin twin) : TableTestWorld(kickStatusBarrier()), m_twin(twin)
{
    // Both scenes are registered whichever twin is tested, and before the shell starts.
    engine().scenes().registerScene(QStringLiteral("XiTo"), [](engine::Node& root) { buildXiToScene(root); });
    engine().scenes().registerScene(QStringLiteral("Poker"), [](engine::Node& root) { buildPokerScene(root); });
    startShell();
}

demo::xitopoker::Variant PokerWorld::variant() const
{
    return m_twin == Twin::XiTo ? demo::xitopoker::Variant::XiTo : demo::xitopoker::Variant::Poker;
}

XiToPokerController* PokerWorld::open(const QByteArray& full, const QString& bet, const QString& cameFrom)
{
    const TwinFacts& facts = factsOf(m_twin);
    testsupport::TableVisit visit;
    visit.scene = QString::fromLatin1(facts.scene);
    visit.gameKey = QString::fromLatin1(facts.gameKey);
    visit.bet = bet;
    visit.fullState = full;
    visit.tableMaxBet = 0;
    visit.screenLeft = cameFrom;
    // The controller is looked up only after the visit has succeeded, so callers must check for
    // null before using it.
    return openAt(visit) ? XiToPokerController::live() : nullptr;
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
    // Slot 0 is a real seat, so it gets a turn of 20; a negative slot such as -1 means nobody's
    // turn and gets 0.
    s.turnLength = turnSlot >= 0 ? 20 : 0;
    // Not checked against the five states above, so a test can also send an id that the list
    // lacks.
    s.stateId = stateId;
    return demo::xitopoker::snapshotFields(variant(), s, board);
}

} // namespace games::cards::xito_poker::test
