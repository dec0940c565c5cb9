/*
 * Builds table frames from plain player and card lists and drives the shell with them. open() uses
 * a snapshot as the answer to the full state, and pushStartMatch() then deals by sending what
 * board() lays out. After that a test either steps frames with runUntil() or waits on events alone
 * with waitSent().
 */
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "games/cards/maubinh/maubinh_scene.h"
#include "tests/support/demo_seats.h"

namespace games::cards::maubinh::test {

MaubinhWorld::MaubinhWorld() : TableTestWorld(testsupport::unknownStateBarrier())
{
    // Registered before the shell starts, so the name is known by the time open() asks for it.
    engine().scenes().registerScene(QStringLiteral("MauBinh"), [](engine::Node& root) { buildMaubinhScene(root); });
    startShell();
}

MauBinhController* MaubinhWorld::open(const demo::frames::TableSnapshot& snapshot, std::optional<QString> screenLeft)
{
    testsupport::TableVisit visit;
    visit.scene = QStringLiteral("MauBinh");
    visit.gameKey = QStringLiteral("maubinh");
    visit.fullState = demo::frames::snapshotFields(snapshot);
    visit.accepted = {"SUBMIT"};
    visit.manBalance.reset();
    visit.screenLeft = std::move(screenLeft);
    // The instance is read only after openAt() succeeds.
    return openAt(visit) ? MauBinhController::instance() : nullptr;
}

demo::frames::TableSnapshot MaubinhWorld::snapshot(int mySlot, const std::vector<Player>& players)
{
    demo::frames::TableSnapshot s;
    s.mySlot = mySlot;
    for (const Player& p : players)
        s.seats.push_back(testsupport::seatedPlayer(p.slot, p.nick, p.balance, p.owner, 0));
    return s;
}

// Deals `mine` in order into bands of 5, 5 and 3, numbered 1 to 3: indices 0-4, 5-9 and 10-12. A
// shorter list runs out early (7 cards give 5, 2 and 0), and cards past the thirteenth are
// ignored.
demo::frames::Board MaubinhWorld::board(int mySlot, const std::vector<Player>& players, const std::vector<int>& mine)
{
    demo::frames::Board board;
    for (const Player& p : players) {
        demo::frames::BoardSlot block{p.slot, {}};
        // Declared outside the band loop so that each band goes on where the last one stopped.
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
                // Other seats get a count only, never card ids.
                line.faceDown = size;
            }
            block.lines.push_back(line);
        }
        board.push_back(block);
    }
    return board;
}

void MaubinhWorld::pushStartMatch(int mySlot, const std::vector<Player>& players, const std::vector<int>& mine)
{
    pushFrame(demo::frames::startMatchFrame({{}, board(mySlot, players, mine)}));
}

bool MaubinhWorld::runUntil(const std::function<bool()>& done, double seconds)
{
    constexpr double kFrame = 1.0 / 30;
    // The check comes before the step, so a condition that already holds costs no frame; 0 seconds
    // still steps one.
    for (double gone = 0; gone <= seconds; gone += kFrame) {
        if (done())
            return true;
        step(kFrame, kFrame);
    }
    // The last step may have fulfilled it.
    return done();
}

bool MaubinhWorld::waitSent(const char* command, std::size_t count, int timeoutMs)
{
    return sentWithoutTime(command, count, timeoutMs, WhileWaiting::EventsOnly);
}

QPointF MaubinhWorld::centreOf(const engine::Node* card)
{
    return card->localToWorld(card->rect().center());
}

void MaubinhWorld::drag(QPointF from, QPointF to)
{
    engine().input().drag(from, to, 8);
    // A zero step adds nothing to the table's time.
    engine().step(0);
}

} // namespace games::cards::maubinh::test
