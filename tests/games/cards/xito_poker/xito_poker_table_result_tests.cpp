// The end of a hand at both poker tables: the pot of "DIVIDE_CHIP" on the winner's stack, the
// labels the division clears, the coins and their sound only at a table opened from the table
// list, and the marker both tables leave for the table list.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace games::cards::xito_poker::test {
namespace {

using testsupport::shown;

namespace dx = demo::xitopoker;
namespace wire = testsupport::wire;

const char* nameOf(Twin twin)
{
    return twin == Twin::XiTo ? "xito" : "poker";
}

// Three seats in a match, each with a bet of 300 on the table this round (100 gathered before).
XiToPokerController* openMatch(PokerWorld& world, const QString& cameFrom = QStringLiteral("TableList"))
{
    dx::BoardBlock board;
    board.first = 100;
    board.seats = {{0, {5, 18}, 9000, 400, 100}, {1, {52, 40}, 9000, 400, 100}, {2, {52, 41}, 9000, 400, 100}};
    return world.open(world.fullState(0, true, players({{0, kMe}, {1, "an"}, {2, "binh"}}), -1, kWaitTurn, board),
                      QStringLiteral("100"), cameFrom);
}

TEST(PokerResult, TheWinnersStackShowsThePotOfTheDivision)
{
    struct Case {
        Twin twin;
        std::vector<dx::Share> shares;
        std::int64_t pot;
        int winnerSeat;
    };
    const Case cases[] = {
        {Twin::XiTo, {{0, 400, 0}, {1, 400, 1200}, {2, 400, 0}}, 1200, 1},
        {Twin::Poker, {{0, 400, 0}, {1, 400, 1200}, {2, 400, 0}}, 1200, 1},
        // Two winners: the pot goes to the last one listed.
        {Twin::Poker, {{2, 400, 700}, {0, 400, 500}, {1, 400, 0}}, 1200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.twin));
        PokerWorld world(c.twin);
        XiToPokerController* table = openMatch(world);
        ASSERT_NE(table, nullptr);
        world.push(dx::divideChipFrame({c.shares, c.pot}));
        // The bets land in the pot, then the pot on the winner's stack.
        ASSERT_TRUE(world.stepUntil([&] { return table->chips().moving() == 0 && table->chips().amountAt(c.winnerSeat) > 0; }));
        EXPECT_EQ(table->chips().amountAt(c.winnerSeat), c.pot);
        EXPECT_EQ(table->widgets().extras[std::size_t(c.winnerSeat)].betText->text(), QStringLiteral("1,200"));
        EXPECT_TRUE(shown(table->widgets().extras[std::size_t(c.winnerSeat)].bet));
        for (int seat = 0; seat < 3; ++seat) {
            if (seat != c.winnerSeat) {
                EXPECT_EQ(table->chips().amountAt(seat), 0) << seat;
            }
        }
        EXPECT_FALSE(shown(table->widgets().pot));
    }
}

TEST(PokerResult, XiTosDivisionHidesEveryLabelAFoldsTooAndPokersKeepsThem)
{
    struct Case {
        Twin twin;
        std::vector<dx::Share> shares;
        std::vector<QString> labelsAfter; // seats 0, 1, 2
    };
    const QString fold = QStringLiteral("ÚP");
    const QString raise = QStringLiteral("TỐ");
    const QString call = QStringLiteral("THEO");
    const Case cases[] = {
        {Twin::XiTo, {{0, 400, 0}, {1, 500, 1300}, {2, 400, 0}}, {QString(), QString(), QString()}},
        // Only a winner gathered: the fold's label stays, as at a new round.
        {Twin::XiTo, {{1, 500, 1300}}, {fold, QString(), QString()}},
        {Twin::Poker, {{0, 400, 0}, {1, 500, 1300}, {2, 400, 0}}, {fold, raise, call}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.twin));
        PokerWorld world(c.twin);
        XiToPokerController* table = openMatch(world);
        ASSERT_NE(table, nullptr);
        world.push(dx::raiseFrame({1, "raise", 500, 100}));
        world.push(dx::raiseFrame({2, "call", 500, 100}));
        world.push(dx::foldFrame(0));
        ASSERT_EQ(labelOf(*table, 0), fold);
        ASSERT_EQ(labelOf(*table, 1), raise);
        ASSERT_EQ(labelOf(*table, 2), call);
        world.push(dx::divideChipFrame({c.shares, 1300}));
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(labelOf(*table, seat), c.labelsAfter[std::size_t(seat)]) << seat;
    }
}

TEST(PokerResult, CoinsAndTheirSoundOnlyAtATableOpenedFromTheTableList)
{
    struct Case {
        Twin twin;
        const char* cameFrom;
        bool coins;
    };
    const Case cases[] = {
        {Twin::XiTo, "TableList", true},
        {Twin::XiTo, "Lobby", false},
        {Twin::Poker, "TableList", true},
        {Twin::Poker, "Lobby", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.twin)) + " from " + c.cameFrom);
        PokerWorld world(c.twin);
        XiToPokerController* table = openMatch(world, QString::fromLatin1(c.cameFrom));
        ASSERT_NE(table, nullptr);
        services::SoundManager& sound = services::SoundManager::instance();
        sound.PlayUISound(QString()); // no clip held from before
        world.push(dx::gameOverFrame({{0, 0, -400}, {1, 1, 800}, {2, 0, -400}}));
        const entry::CoinEffects* coins = entry::CoinEffects::instance();
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(!coins->flyingCoins().empty(), c.coins);
        EXPECT_EQ(sound.sourceClip(services::SoundSource::UI) == u"bet", c.coins);
        // The result itself shows wherever the player came from.
        EXPECT_EQ(labelOf(*table, 1), QStringLiteral("Thắng"));
    }
}

TEST(PokerResult, BothTablesLeaveTheXitoMarkerForTheTableList)
{
    struct Case {
        Twin twin;
        bool kicked;
        const char* marker;
    };
    const Case cases[] = {
        {Twin::XiTo, false, "Xito"},
        {Twin::Poker, false, "Xito"},
        {Twin::XiTo, true, "XitoK"},
        {Twin::Poker, true, "XitoK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.twin)) + (c.kicked ? " kicked" : " leaving"));
        PokerWorld world(c.twin);
        XiToPokerController* table = world.open(world.fullState(0, false, players({{0, kMe}, {1, "an"}}), -1, 0));
        ASSERT_NE(table, nullptr);
        // The table is gone once put out: nothing is left to settle on.
        if (c.kicked)
            world.server().push(testsupport::frameWithCode(
                world.codeOf("KICK_PLAYER"), wire::byte(2) + wire::str(QStringLiteral("Bạn bị mời ra."))));
        else
            table->showNoti();
        ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
        EXPECT_EQ(services::AppState::instance().currentScreen, QString::fromLatin1(c.marker));
    }
}

} // namespace
} // namespace games::cards::xito_poker::test
