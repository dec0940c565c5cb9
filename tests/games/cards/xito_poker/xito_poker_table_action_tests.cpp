// What the player's buttons do at both poker tables: each shown button of each turn kind sends
// its action (Xì tố's last round opens the hands), and the raise panel keeps within what the
// player holds.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/node_checks.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace games::cards::xito_poker::test {
namespace {

namespace dx = demo::xitopoker;

const char* nameOf(Twin twin)
{
    return twin == Twin::XiTo ? "xito" : "poker";
}

void press(engine::Node* button)
{
    ASSERT_TRUE(testsupport::shown(button));
    engine::Button* tap = button->getComponent<engine::Button>();
    ASSERT_NE(tap, nullptr);
    tap->invoke();
}

TEST(PokerActions, EachShownButtonOfATurnSendsItsAction)
{
    struct Case {
        Twin twin;
        int state;
        int place;
        const char* command; // empty: the raise panel opens, nothing goes out
    };
    const Case cases[] = {
        {Twin::XiTo, kCheckTurn, 0, ""},        {Twin::XiTo, kCheckTurn, 3, "CHECK"},
        {Twin::XiTo, kCallTurn, 1, "CALL"},     {Twin::XiTo, kCallTurn, 2, "FOLD"},
        {Twin::XiTo, kLimitedTurn, 1, "CALL"},  {Twin::XiTo, kLastTurn, 4, "OPEN"},
        {Twin::XiTo, kLastTurn, 2, "FOLD"},     {Twin::Poker, kCheckTurn, 0, ""},
        {Twin::Poker, kCheckTurn, 4, "CHECK"},  {Twin::Poker, kCallTurn, 1, "CALL"},
        {Twin::Poker, kLimitedTurn, 2, "FOLD"}, {Twin::Poker, kLastTurn, 3, "CALL"},
        {Twin::Poker, kLastTurn, 2, "FOLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.twin)) + " state " + std::to_string(c.state) + " place "
                     + std::to_string(c.place));
        PokerWorld world(c.twin);
        dx::BoardBlock board;
        board.first = 100;
        board.seats = {{0, {5, 18}, 9000, 300, 100}, {1, {52, 40}, 9000, 500, 100}};
        XiToPokerController* table = world.open(
            world.fullState(0, true, players({{0, kMe}, {1, "an"}}), 0, kWaitTurn, board), QStringLiteral("100"));
        ASSERT_NE(table, nullptr);
        world.push(demo::frames::enterStateFrame(c.state));
        const std::size_t before = world.framesSent();
        press(table->widgets().buttons[std::size_t(c.place)]);
        if (!*c.command) {
            EXPECT_TRUE(table->raisePanel().isOpen());
            world.settle();
            EXPECT_EQ(world.framesSent(), before) << "opening the panel sends nothing";
            continue;
        }
        ASSERT_TRUE(world.sentWithoutTime(c.command));
        EXPECT_TRUE(world.sentFields(c.command).front().isEmpty()) << "the action carries no field";
        world.settle();
        EXPECT_EQ(world.framesSent(), before + 1) << "one action, nothing else";
    }
}

TEST(PokerActions, TheRaiseKeepsWithinXiTosBoardAmountAndPokersOwnChips)
{
    struct Case {
        Twin twin;
        std::int64_t boardAmount; // the own entry's available amount
        std::int64_t chips;       // the own chip balance
        int maxSteps;
    };
    const Case cases[] = {
        // Xì tố: the board's amount less the highest stake (2,000), in bets of 1,000.
        {Twin::XiTo, 10000, 600, 8},
        // Poker: at most ten bets, and no more than the player's own chips less the call.
        {Twin::Poker, 10000, 600000, 10},
        {Twin::Poker, 10000, 6000, 4},
        {Twin::Poker, 600000, 2500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.twin)) + " chips " + std::to_string(c.chips));
        PokerWorld world(c.twin);
        dx::BoardBlock board;
        board.first = 1000;
        board.seats = {{0, {5, 18}, c.boardAmount, 1000, 1000}, {1, {52, 7}, 800000, 2000, 1000}};
        XiToPokerController* table = world.open(
            world.fullState(0, true, players({{0, kMe}, {1, "an"}}), 0, kCallTurn, board), QStringLiteral("1,000"));
        ASSERT_NE(table, nullptr);
        services::AppState::instance().chipBalance = c.chips;
        table->showToPanel(true);
        EXPECT_EQ(table->raisePanel().isOpen(), c.maxSteps > 0);
        if (c.maxSteps > 0) {
            EXPECT_EQ(table->raisePanel().maxSteps(), c.maxSteps);
        }
    }
}

} // namespace
} // namespace games::cards::xito_poker::test
