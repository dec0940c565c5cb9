// A whole hand at each poker table against the demo server's own room, from the table list's
// bet button to the result: the player raises on its first turn and then checks or calls, the
// bots bet by their hands (one of them folds), the hand reaches the showdown, and what the
// table shows as the player's result is what the server's ledger holds.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "games/table/match_result.h"
#include "games/table/seat_view.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::cards::xito_poker::test {
namespace {

using testsupport::shown;

struct DemoCase {
    Twin twin;
    quint32 seed;
    int bots;
};

class PokerDemo : public ::testing::TestWithParam<DemoCase> {};

TEST_P(PokerDemo, AWholeHandWithARaiseAFoldAndAShowdownMatchesTheLedger)
{
    const DemoCase c = GetParam();
    const TwinFacts& facts = factsOf(c.twin);
    PokerWorld world(c.twin);
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{c.seed, demo::Pace::Instant, 1, c.bots});
    testsupport::DemoEntry entry{QString::fromLatin1(facts.gameKey), QString::fromUtf8(facts.title)};
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));

    XiToPokerController* table = testsupport::waitForTable<XiToPokerController>(
        world, QString::fromLatin1(facts.scene), &XiToPokerController::live,
        [](XiToPokerController& t) { return t.myCardsDealt(); });
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->board().playerCount(), c.bots + 1);

    // The buttons pressed as the player presses them, the first that is shown of each kind.
    const auto shownButton = [&](std::initializer_list<Button> kinds) -> engine::Button* {
        for (Button kind : kinds)
            for (int i = 0; i < kButtons; ++i)
                if (facts.buttons[std::size_t(i)] == kind && shown(table->widgets().buttons[std::size_t(i)]))
                    return table->widgets().buttons[std::size_t(i)]->getComponent<engine::Button>();
        return nullptr;
    };
    const engine::Text* ownMoney = table->widgets().seats[0].money.get();
    ASSERT_NE(ownMoney, nullptr);
    int turns = 0;
    bool raised = false;
    bool sawFold = false;
    bool sawShowdown = false;
    const auto watch = [&] {
        for (int seat = 0; seat < facts.seats; ++seat) {
            const engine::Text* label = table->widgets().seats[std::size_t(seat)].grade.get();
            sawFold = sawFold || (shown(label->node()) && label->text() == QStringLiteral("ÚP"));
            if (seat > 0 && !facts.communityCards)
                sawShowdown = sawShowdown || shown(table->widgets().extras[std::size_t(seat)].handPanel);
        }
        if (facts.communityCards)
            sawShowdown = sawShowdown || shown(table->widgets().bestPanel);
    };
    const auto myTurn = [&] {
        for (engine::Node* button : table->widgets().buttons)
            if (shown(button))
                return true;
        return false;
    };
    while (turns < 40) {
        ASSERT_TRUE(world.stepUntil([&] {
            watch();
            return shown(ownMoney->node()) || myTurn();
        }, 10000)) << "no turn came after " << turns << " turns";
        if (shown(ownMoney->node()))
            break;
        ++turns;
        if (engine::Button* panel = raised ? nullptr : shownButton({Button::RaisePanel})) {
            panel->invoke();
            if (table->raisePanel().isOpen()) {
                raised = true;
                table->widgets().raiseSend->getComponent<engine::Button>()->invoke();
                continue;
            }
        }
        engine::Button* press = shownButton({Button::Check, Button::Call, Button::AllIn, Button::Open, Button::Fold});
        ASSERT_NE(press, nullptr);
        press->invoke();
        EXPECT_FALSE(myTurn()) << "hidden until the server answers";
    }
    watch();
    EXPECT_GE(turns, 1);
    EXPECT_TRUE(raised);
    EXPECT_TRUE(sawFold) << "seed " << c.seed;
    EXPECT_TRUE(sawShowdown) << "seed " << c.seed;
    // The server notes a request only once its handler has played on, and at instant pace that
    // can run to the end of the hand: wait until it has every request sent before counting.
    world.settle();
    EXPECT_EQ(world.sentFields("RAISE").size(), 1u);

    // The player's result as shown is what the server's ledger holds, and no chip was made.
    const qint64 balance = demoWorld->ledger().balanceOf("demo").value_or(0);
    EXPECT_NE(balance, demo::kDemoOpeningChips);
    EXPECT_EQ(ownMoney->text(), games::table::MatchResult::moneyText(balance - demo::kDemoOpeningChips));
    EXPECT_EQ(demoWorld->ledger().total(), demo::kDemoOpeningChips + c.bots * 5000000);
    // Every seat's balance follows what it won or lost.
    const auto balancesShown = [&] {
        for (const auto& [slot, player] : table->board().players()) {
            const auto seat = table->board().seatOf(slot);
            const qint64 ledger = demoWorld->ledger().balanceOf(player.nick.toUtf8()).value_or(-1);
            if (!seat || player.balance != ledger
                || table->widgets().seats[std::size_t(*seat)].balance->text()
                       != games::table::seatBalanceText(ledger, *seat == 0))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(world.stepUntil(balancesShown, 5000));
    for (const auto& [slot, player] : table->board().players()) {
        const auto seat = table->board().seatOf(slot);
        ASSERT_TRUE(seat);
        EXPECT_EQ(player.balance, demoWorld->ledger().balanceOf(player.nick.toUtf8()).value_or(-1)) << player.nick.toStdString();
        EXPECT_EQ(table->widgets().seats[std::size_t(*seat)].balance->text().toStdString(),
                  games::table::seatBalanceText(demoWorld->ledger().balanceOf(player.nick.toUtf8()).value_or(-1),
                                                *seat == 0).toStdString()) << player.nick.toStdString();
    }
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PokerDemo,
                         ::testing::Values(DemoCase{Twin::XiTo, 3, 4}, DemoCase{Twin::Poker, 3, 5}));

// What the player types at either poker table comes back from the demo's table to the chat
// list and the player's seat; the bar's chat button is the table's one chat opener.
class PokerDemoChat : public ::testing::TestWithParam<Twin> {};

TEST_P(PokerDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    const TwinFacts& facts = factsOf(GetParam());
    PokerWorld world(GetParam());
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    testsupport::DemoEntry entry{QString::fromLatin1(facts.gameKey), QString::fromUtf8(facts.title)};
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    XiToPokerController* table = testsupport::waitForTable<XiToPokerController>(
        world, QString::fromLatin1(facts.scene), &XiToPokerController::live,
        [](XiToPokerController& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

INSTANTIATE_TEST_SUITE_P(Twins, PokerDemoChat, ::testing::Values(Twin::XiTo, Twin::Poker));

} // namespace
} // namespace games::cards::xito_poker::test
