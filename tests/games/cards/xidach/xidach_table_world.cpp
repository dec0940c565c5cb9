/*
 * Registers the scenes and starts the shell when a world is built, then opens the table through
 * one scripted visit. The frame builders are static and need no world: a test makes the full state
 * with tableData, hands it to open, and can use slotChange for a later seat update. Both builders
 * describe a seat through the same helper.
 */
#include "tests/games/cards/xidach/xidach_table_world.h"

#include "engine/scene_manager.h"
#include "games/cards/xidach/xidach_controller.h"
#include "games/cards/xidach/xidach_scene.h"
#include "tests/support/demo_seats.h"
#include "tools/demo_server/table/table_frames.h"

namespace games::cards::xidach::test {

namespace frames = demo::frames;

namespace {
frames::SeatEntry entryOf(const Player& p)
{
    return testsupport::seatedPlayer(p.slot, p.nick, p.balance, p.owner, 7);
}
} // namespace

XiDachWorld::XiDachWorld() : TableTestWorld(testsupport::unknownStateBarrier())
{
    // open() uses the same two scene names, so a rename must reach both places.
    engine().scenes().registerScene(QStringLiteral("XiDach"), [](engine::Node& root) { buildXiDachScene(root); });
    registerStandIn(QStringLiteral("TableList"));
    startShell();
}

XiDachController* XiDachWorld::open(const QByteArray& full, const QString& bet, const QString& refuseLeave)
{
    testsupport::TableVisit visit;
    visit.scene = QStringLiteral("XiDach");
    visit.gameKey = QStringLiteral("blackjack");
    visit.bet = bet;
    visit.fullState = full;
    visit.refuseLeave = refuseLeave;
    visit.tableMaxBet = 0;
    visit.screenLeft = QStringLiteral("TableList");
    return openAt(visit) ? XiDachController::instance() : nullptr;
}

QByteArray XiDachWorld::tableData(int mySlot, bool playing, const std::vector<Player>& players, Turn turn, int stateId,
                                  const demo::xidach::Board& board)
{
    frames::TableSnapshot s;
    // Ids 2 and 3 are listed here; stateId is not checked against them.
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
    // An empty nick marks the departure, while the slot stays: {2, "an"} with leaves set still
    // names slot 2.
    if (leaves)
        e.nick.clear();
    return frames::slotChangedFrame(e);
}

} // namespace games::cards::xidach::test
