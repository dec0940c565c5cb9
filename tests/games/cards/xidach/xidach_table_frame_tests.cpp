// The table frame's shared rules at the Xì dách table: the ways of leaving round a match's end,
// the mark flag of "HIT", "STAY" and "BET", and the mode of another seat's profile.
#include "tests/games/cards/xidach/xidach_table_world.h"

#include "engine/node.h"
#include "games/cards/xidach/xidach_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/table_frame_checks.h"
#include "tools/demo_server/xidach/xidach_frames.h"

#include <gtest/gtest.h>

#include <memory>

namespace games::cards::xidach::test {
namespace {

namespace xd = demo::xidach;
using testsupport::cards;

const char* const kMe = XiDachWorld::kMe;
constexpr int kBet = XiDachWorld::kBetState;
constexpr int kPrepare = XiDachWorld::kPrepareState;

// "me" at slot 0 holding two cards and a bet; the dealer "an" at slot 1.
const std::vector<Player> kPlayers{{0, kMe}, {1, "an", 100000, true}, {2, "binh"}};

// Hands checkLeaving a table in the middle of a match: the own player at slot 0 with two cards and
// a bet of 500. The raw table pointer is taken before the world moves into t.world; moving the
// unique_ptr leaves the world where it is, so the pointer and the lambda that captures it hold
// good as long as t.world lives.
testsupport::TableInMatch xidachInMatch()
{
    testsupport::TableInMatch t;
    auto world = std::make_unique<XiDachWorld>();
    XiDachController* table = world->open(
        XiDachWorld::tableData(0, true, kPlayers, {}, kPrepare, {{{0, cards("KS 9D"), {}, {}, {}}}, {{0, 500}}}));
    t.world = std::move(world);
    t.table = table;
    // A negative x scale mirrors the icon, and that is how the check tells a registered leave from
    // none.
    t.leaveIconTurned = [table] { return table->widgets().leaveIcon->scale().x() < 0; };
    return t;
}

TEST(XiDachFrame, ALeaveGoesOutAtTheMatchsEndOrAtOnceBetweenMatches)
{
    // The opener goes in as a function, not as a finished table, so the check can open a table
    // itself whenever it needs one. The two frames are built beforehand: one ends the match, the
    // other deals a new hand to the same slot.
    testsupport::checkLeaving(
        {.open = &xidachInMatch,
         .gameOver = xd::gameOverFrame({{0, xd::kGradeWin, 500}, {1, xd::kGradeLoss, -500}}),
         .startMatch = xd::startMatchFrame({{{0, cards("2S 3S"), {}, {}, {}}}, {{0, 100}}})});
}

TEST(XiDachFrame, HitStayAndBetLeaveTheSilenceWatchdogAlone)
{
    {
        XiDachWorld world;
        const std::vector<Player> players{{0, "an", 100000, true}, {1, kMe}};
        // A seated player who is not the dealer, with 15 points and a bet placed, in the players'
        // turn (-1): the state in which "hit" and "stay" are offered.
        XiDachController* t = world.open(XiDachWorld::tableData(
            1, true, players, {-1, 20, 0}, kPrepare, {{{1, cards("KS 5D"), "point-3", "15", {}}}, {{1, 100}}}));
        ASSERT_NE(t, nullptr);
        testsupport::checkActionMark(world, "HIT", false, [&] { t->stateBtnAct(QStringLiteral("hit")); });
        testsupport::checkActionMark(world, "STAY", false, [&] { t->stateBtnAct(QStringLiteral("stay")); });
    }
    {
        XiDachWorld world;
        const std::vector<Player> players{{0, "an", 100000, true}, {1, "binh"}, {2, kMe}};
        XiDachController* t = world.open(XiDachWorld::tableData(2, true, players, {-1, 10, 0}, kBet));
        ASSERT_NE(t, nullptr);
        testsupport::checkActionMark(world, "BET", false, [&] { t->stateBtnAct(QStringLiteral("bet")); });
    }
}

TEST(XiDachFrame, AnotherSeatsProfileOffersNoKickEvenToTheOwner)
{
    XiDachWorld world;
    const std::vector<Player> players{{0, kMe, 100000, true}, {1, "an"}};
    XiDachController* t = world.open(XiDachWorld::tableData(0, false, players, {}, 0));
    ASSERT_NE(t, nullptr);
    testsupport::checkProfileMode(world, [&] { t->showPlayerInfo(1); }, false);
}

} // namespace
} // namespace games::cards::xidach::test
