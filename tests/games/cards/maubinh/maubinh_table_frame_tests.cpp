// The table frame's shared rules at the Mậu binh table: the ways of leaving round a match's end,
// the mark flag of "SUBMIT", and the owner's kick from another seat's profile.
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "engine/node.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/table_frame_checks.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::cards::maubinh::test {
namespace {

using testsupport::cards;

// Four of a kind, a flush, a pair of aces: in order, so it may be submitted.
const std::vector<int> kMine = cards("7S 7C 7D 7H KD 2C 5C 8C JC KC AS AC 4D");
// "me" at slot 1 owns the table; slot 0 sits at seat 3.
const std::vector<Player> kPlayers{{0, "an"}, {1, MaubinhWorld::kMe, 10000, true}, {3, "ba"}};
constexpr int kMySlot = 1;

QByteArray nextMatch()
{
    return demo::frames::startMatchFrame({{}, MaubinhWorld::board(kMySlot, kPlayers, kMine)});
}

// Sat down before the match, then dealt in.
MauBinhController* openDealt(MaubinhWorld& world)
{
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    if (!table)
        return nullptr;
    world.pushFrame(nextMatch());
    world.run(3);
    return table;
}

testsupport::TableInMatch maubinhInMatch()
{
    testsupport::TableInMatch t;
    auto world = std::make_unique<MaubinhWorld>();
    MauBinhController* table = openDealt(*world);
    t.world = std::move(world);
    t.table = table;
    t.leaveIconTurned = [table] { return table->widgets().leaveIcon->scale().x() < 0; };
    return t;
}

TEST(MaubinhFrame, ALeaveGoesOutAtTheMatchsEndOrAtOnceBetweenMatches)
{
    testsupport::checkLeaving(
        {.open = &maubinhInMatch,
         .gameOver = demo::frames::maubinhGameOverFrame({{1, 1, 1200}, {0, 4, -1200}, {3, 2, 0}}, QString()),
         .startMatch = nextMatch()});
}

TEST(MaubinhFrame, TheSubmitLeavesTheSilenceWatchdogAlone)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    testsupport::checkActionMark(world, "SUBMIT", false, [&] { table->subMidCard(); });
}

TEST(MaubinhFrame, TheOwnerIsOfferedTheKickFromAnotherSeatsProfile)
{
    MaubinhWorld world;
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    ASSERT_NE(table, nullptr);
    testsupport::checkProfileMode(world, [&] { table->showPlayerInfo(2); }, true);
}

} // namespace
} // namespace games::cards::maubinh::test
