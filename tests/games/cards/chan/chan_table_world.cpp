/*
 * Brings a real client to a card table for tests and builds the frames the scripted server sends
 * it. Constructing the world registers the scenes and starts the shell; opening then fills one
 * visit record and has the client taken to the table. The static writers use no state of the
 * world: they turn plain player, turn and board records into frame structures, so a test can
 * prepare the full state before it opens the table.
 */
#include "tests/games/cards/chan/chan_table_world.h"

#include "engine/scene_manager.h"
#include "games/cards/chan/chan_controller.h"
#include "games/cards/chan/chan_scene.h"
#include "tests/support/demo_seats.h"

namespace games::cards::chan::test {

namespace frames = demo::frames;

namespace {
frames::SeatEntry entryOf(const Player& p)
{
    return testsupport::seatedPlayer(p.slot, p.nick, p.balance, p.owner, 7);
}
} // namespace

ChanWorld::ChanWorld() : TableTestWorld(testsupport::unknownStateBarrier())
{
    // Both scene names are registered before startShell, so they exist by the time the shell runs.
    engine().scenes().registerScene(QStringLiteral("Chan"), [](engine::Node& root) { buildChanScene(root); });
    registerStandIn(QStringLiteral("TableList"));
    startShell();
}

ChanController* ChanWorld::open(const QByteArray& full, const QString& bet, const QString& refuseLeave)
{
    testsupport::TableVisit visit;
    visit.scene = QStringLiteral("Chan");
    visit.gameKey = QStringLiteral("chan");
    visit.bet = bet;
    visit.fullState = full;
    visit.refuseLeave = refuseLeave;
    visit.screenLeft = QStringLiteral("TableList");
    return openAt(visit) ? ChanController::instance() : nullptr;
}

frames::Board ChanWorld::boardOf(const std::vector<SlotLines>& board)
{
    frames::Board out;
    for (const SlotLines& s : board) {
        frames::BoardSlot slot;
        slot.slot = s.slot;
        for (const std::vector<int>& cards : s.lines) {
            frames::BoardLine line;
            // An empty inner list still becomes a line, marked as not listed, so the lines after
            // it keep their index.
            line.listed = !cards.empty();
            line.cards = cards;
            slot.lines.push_back(line);
        }
        out.push_back(slot);
    }
    return out;
}

QByteArray ChanWorld::tableData(int mySlot, bool playing, const std::vector<Player>& players, Turn turn,
                                const std::vector<SlotLines>& board)
{
    frames::TableSnapshot s;
    s.states = {{kPlayState, "play", 2, {}}};
    s.mySlot = mySlot;
    s.playing = playing;
    for (const Player& p : players)
        s.seats.push_back(entryOf(p));
    s.turnSlot = turn.slot;
    s.turnLength = turn.seconds;
    s.turnGone = turn.gone;
    s.stateId = kPlayState;
    return demo::chan::tableDataFields(s, boardOf(board));
}

QByteArray ChanWorld::slotChange(const Player& player, bool leaves)
{
    frames::SeatEntry e = entryOf(player);
    // Leaving is expressed by an empty nick on the same slot; the other fields stay as entryOf set
    // them.
    if (leaves)
        e.nick.clear();
    return frames::slotChangedFrame(e);
}

} // namespace games::cards::chan::test
