/*
 * Builds a test world in which the real table scene plays against a scripted server, and writes
 * the frames for it. The constructor registers both scenes before it starts the shell. A test
 * passes the bytes from tableData to open, which hands them on as the full state of one table
 * visit, while slotChange gives the frame for a single seat. Both builders turn a Player into a
 * seat through the same helper.
 */
#include "tests/games/xocdia/xocdia_table_world.h"

#include "engine/scene_manager.h"
#include "games/xocdia/xocdia_controller.h"
#include "games/xocdia/xocdia_scene.h"
#include "tests/support/demo_seats.h"
#include "tools/demo_server/table/table_frames.h"

namespace games::xocdia::test {

namespace frames = demo::frames;

namespace {
frames::SeatEntry entryOf(const Player& p)
{
    return testsupport::seatedPlayer(p.slot, p.nick, p.balance, p.banker, 7);
}
} // namespace

XocDiaWorld::XocDiaWorld() : TableTestWorld(testsupport::unknownStateBarrier())
{
    engine().scenes().registerScene(QStringLiteral("XocDia"), [](engine::Node& root) { buildXocDiaScene(root); });
    registerStandIn(QStringLiteral("TableList"));
    startShell();
}

XocDiaControler* XocDiaWorld::open(const QByteArray& full, const QString& bet, const QString& refuseLeave)
{
    testsupport::TableVisit visit;
    visit.scene = QStringLiteral("XocDia");
    visit.gameKey = QStringLiteral("xocdia");
    visit.bet = bet;
    visit.fullState = full;
    visit.refuseLeave = refuseLeave;
    visit.tableMaxBet = 0;
    visit.screenLeft = QStringLiteral("TableList");
    return openAt(visit) ? XocDiaControler::instance() : nullptr;
}

QByteArray XocDiaWorld::tableData(int mySlot, const std::vector<Player>& players, int roundState, int turnSeconds,
                                  const demo::xocdia::Board& board)
{
    frames::TableSnapshot s;
    s.states = {{kShake, "shake", 2, {}},
                {kBet, "bet", 2, {{1, "BET", QStringLiteral("Đặt"), true, false}}},
                {kSellGate, "sellGate", 2, {}},
                {kBuyGate, "buyGate", 2, {}}};
    s.stateListTail = roundState;
    s.mySlot = mySlot;
    for (const Player& p : players)
        s.seats.push_back(entryOf(p));
    // With 15 seconds the turn is at slot 0 with length 15; with 0 seconds the slot is -1, so no
    // seat has the turn.
    s.turnSlot = turnSeconds > 0 ? 0 : -1;
    s.turnLength = turnSeconds;
    s.stateId = roundState;
    return demo::xocdia::tableDataFields(s, board);
}

QByteArray XocDiaWorld::slotChange(const Player& player, bool leaves)
{
    frames::SeatEntry e = entryOf(player);
    // Slot and balance stay in the entry; the empty nick alone tells a departure from an arrival.
    if (leaves)
        e.nick.clear();
    return frames::slotChangedFrame(e);
}

} // namespace games::xocdia::test
