// Whole matches at the Xì dách table against the demo server's own room, from the table list's
// bet button to the result: the player betting, hitting below sixteen and staying, or dealing;
// what the table shows is checked against the server's ledger.
#include "tests/games/cards/xidach/xidach_table_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/cards/common/card.h"
#include "games/cards/xidach/xidach_controller.h"
#include "games/cards/xidach/xidach_rules.h"
#include "games/table/match_result.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::cards::xidach::test {
namespace {

using testsupport::shown;

struct DemoCase {
    quint32 seed;
    int bots;
    bool playerDeals;
};

class XiDachDemo : public ::testing::TestWithParam<DemoCase> {};

TEST_P(XiDachDemo, AWholeMatchFromTheBetButtonToTheResultMatchesTheLedger)
{
    const DemoCase c = GetParam();
    XiDachWorld world;
    demo::TableSettings settings{c.seed, demo::Pace::Instant, 1, c.bots};
    settings.playerDeals = c.playerDeals;
    auto demoWorld = std::make_shared<demo::DemoWorld>(settings);
    testsupport::DemoEntry entry{QStringLiteral("blackjack"), QStringLiteral("XÌ DZÁCH")};
    entry.tableMaxBet = 0;
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));
    const services::AppState& state = services::AppState::instance();

    XiDachController* table = testsupport::waitForTable<XiDachController>(
        world, QStringLiteral("XiDach"), &XiDachController::instance,
        [&](XiDachController& t) { return t.board().playerCount() == c.bots + 1; });
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->board().map().seated());
    EXPECT_EQ(table->board().ownsTable(), c.playerDeals);
    const auto bet = XiDachController::tableBet();
    ASSERT_TRUE(bet.has_value());

    const XiDachWidgets& w = table->widgets();
    const table::SeatView& me = w.seats[0];
    int hits = 0;
    int stays = 0;
    bool betPlaced = false;
    std::int64_t stackBeforeSettlement = 0;
    ASSERT_TRUE(world.stepUntil(
        [&] {
            if (shown(me.money.get()->node()))
                return true;
            if (shown(w.stateButtons[2]) && shown(w.betPanel)) {
                table->sliderChaned2(QStringLiteral("cong")); // two steps
                table->stateBtnAct(QStringLiteral("bet"));
                betPlaced = true;
            }
            if (table->hasBet())
                stackBeforeSettlement = std::max(stackBeforeSettlement, table->stacks().amountAt(0));
            if (shown(w.stateButtons[0]) && !table->cardsFlying()) {
                const rules::Hand hand = rules::judge(cardIdsOnly(table->myCards()));
                if (hand.points < rules::kEnough) {
                    ++hits;
                    table->stateBtnAct(QStringLiteral("hit"));
                } else {
                    ++stays;
                    table->stateBtnAct(QStringLiteral("stay"));
                }
            }
            return false;
        },
        20000))
        << "hits " << hits << ", stays " << stays;
    world.step(1);
    EXPECT_EQ(betPlaced, !c.playerDeals);
    if (!c.playerDeals) {
        EXPECT_EQ(stackBeforeSettlement, 2 * *bet);
    }
    // The player acted unless their hand was over at the deal.
    const rules::Hand dealt = rules::judge(cardIdsOnly(table->myCards()));
    EXPECT_GE(table->myCards().size(), 2u);
    EXPECT_TRUE(hits + stays > 0 || dealt.standing == rules::Standing::XiBang || dealt.standing == rules::Standing::XiLat);

    // The money shown is what the ledger moved; the own seat shows the new balance.
    const std::int64_t after = *demoWorld->ledger().balanceOf("demo");
    const std::int64_t change = after - demo::kDemoOpeningChips;
    EXPECT_EQ(me.money.get()->text(), table::MatchResult::moneyText(change));
    EXPECT_EQ(me.balance.get()->text(), table::seatBalanceText(after, true));
    EXPECT_EQ(state.chipBalance, after);
    EXPECT_EQ(demoWorld->ledger().total(),
              demo::kDemoOpeningChips + std::int64_t(c.bots) * 5000000) << "chips are neither made nor lost";
    // Every seated hand was turned up with its points.
    for (const auto& [slot, player] : table->board().players()) {
        const auto seat = table->board().seatOf(slot);
        ASSERT_TRUE(seat.has_value());
        if (*seat == 0 || table->seatCardCount(*seat) > 0) {
            EXPECT_TRUE(table->points().shown(*seat)) << "seat " << *seat;
        }
    }
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, XiDachDemo,
                         ::testing::Values(DemoCase{1, 3, false}, DemoCase{6, 5, false}, DemoCase{9, 2, false},
                                           DemoCase{2, 3, true}, DemoCase{8, 5, true}));

// What the player types at the table comes back from the demo's table to the chat list and
// the player's seat; the bar's chat button is the table's one chat opener.
TEST(XiDachDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    XiDachWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("blackjack"), QStringLiteral("XÌ DZÁCH")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    XiDachController* table = testsupport::waitForTable<XiDachController>(world, QStringLiteral("XiDach"), &XiDachController::instance,
                                                 [](XiDachController& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

} // namespace
} // namespace games::cards::xidach::test
