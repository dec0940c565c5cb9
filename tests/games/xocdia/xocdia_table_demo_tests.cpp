// Rounds at the Xóc đĩa table against the demo server's own room, from the table list's bet
// button: seven seats with the bot banker at the top, the rounds' states, the history growing
// from one round to the next, and the bank and the seats changing between rounds.
#include "tests/games/xocdia/xocdia_table_world.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/widgets/text.h"
#include "engine/node.h"
#include "games/xocdia/xocdia_controller.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::xocdia::test {
namespace {

using testsupport::shown;

class XocDiaDemo : public ::testing::TestWithParam<quint32> {};

TEST_P(XocDiaDemo, RoundsOfStatesAndShakesWithTheBankerAtTheTop)
{
    constexpr int kRounds = 3;
    XocDiaWorld world;
    demo::TableSettings settings{GetParam(), demo::Pace::Instant, kRounds, 1};
    auto demoWorld = std::make_shared<demo::DemoWorld>(settings);
    testsupport::DemoEntry entry{QStringLiteral("xocdia"), QStringLiteral("XÓC ĐĨA")};
    entry.tableMaxBet = 0;
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));

    // Every seat taken, whatever the table asked for.
    XocDiaControler* table = testsupport::waitForTable<XocDiaControler>(
        world, QStringLiteral("XocDia"), &XocDiaControler::instance,
        [](XocDiaControler& t) { return t.board().playerCount() >= 6; });
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->board().map().seated());
    // The last round started with the results of those before it, and ended.
    ASSERT_TRUE(world.stepUntil([&] {
        return table->history().even + table->history().odd == kRounds - 1 && !table->isPlaying() &&
               table->stateName() == u"waitStart";
    }));
    EXPECT_FALSE(table->bankerIsMe());
    const auto bankerSeat = table->board().seatOfPlayer(table->board().ownerSlot());
    ASSERT_TRUE(bankerSeat.has_value());
    EXPECT_EQ(*bankerSeat, XocDiaControler::kBankerSeat);
    EXPECT_TRUE(shown(table->widgets().seats[3].ownerMark.get()));
    EXPECT_EQ(table->board().playerInSlot(table->board().mySlot())->nick, services::AppState::instance().myName);
    // The bots put out have sat down again.
    EXPECT_EQ(table->board().playerCount(), 7);
}

// The player's balance as the ledger holds it, and the sum of every balance there.
std::int64_t ledgerOfMe(const demo::DemoWorld& w)
{
    return w.ledger().balanceOf(demo::kDemoPlayerName).value_or(-1);
}

TEST_P(XocDiaDemo, ThePlayerBetsRepeatsDoublesCancelsBuysAndSideBetsAgainstTheLedger)
{
    constexpr int kRounds = 3;
    XocDiaWorld world;
    demo::TableSettings settings{GetParam(), demo::Pace::Instant, kRounds, 1};
    // The bets close at the player's fourth request, and a sale waits for one more.
    settings.xocdiaInstantRequests = 4;
    auto demoWorld = std::make_shared<demo::DemoWorld>(settings);
    testsupport::DemoEntry entry{QStringLiteral("xocdia"), QStringLiteral("XÓC ĐĨA")};
    entry.tableMaxBet = 0;
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));
    XocDiaControler* t = testsupport::waitForTable<XocDiaControler>(
        world, QStringLiteral("XocDia"), &XocDiaControler::instance,
        [](XocDiaControler& c) { return c.isPlaying() && c.gatesOpen(); });
    ASSERT_NE(t, nullptr);
    // The bots' bets lie on the gates, out of the ledger: the gates' totals hold them.
    world.settle();
    std::int64_t onGates = 0;
    for (int g = 0; g < rules::kGates; ++g)
        onGates += t->gateTotal(g);
    const std::int64_t total = demoWorld->ledger().total() + onGates;
    const std::int64_t b = XocDiaControler::tableBet().value_or(0);
    ASSERT_GT(b, 0);
    const auto rounds = [&] { return t->history().even + t->history().odd; };
    const auto atBets = [&](int played) {
        return world.stepUntil([&] { return rounds() == played && t->isPlaying() && t->gatesOpen(); });
    };
    const auto checkBar = [&] {
        // What the bar shows is what the ledger holds: the bets are taken when the server confirms them.
        EXPECT_EQ(t->barBalance(), ledgerOfMe(*demoWorld));
        EXPECT_EQ(t->widgets().myBalance->text(), Utils::FormatThousands(ledgerOfMe(*demoWorld)));
    };

    // Round 1: two bets, then doubled.
    const std::int64_t opening = ledgerOfMe(*demoWorld);
    checkBar();
    t->changeBet(1);
    t->doBet(0);
    t->changeBet(0);
    t->doBet(2);
    ASSERT_TRUE(world.stepUntil([&] { return t->gateOwn(0) == 5 * b && t->gateOwn(2) == b; }));
    EXPECT_GE(t->gateTotal(0), 5 * b);
    checkBar();
    EXPECT_EQ(ledgerOfMe(*demoWorld), opening - 6 * b);
    t->doAction(QStringLiteral("betx2"));

    // Round 2: the last round's bets repeated, one more, all cancelled; a sale bought.
    ASSERT_TRUE(atBets(1));
    checkBar();
    EXPECT_EQ(t->bets().lastMatch(), (std::vector<rules::GateBet>{{10 * b, 0}, {2 * b, 2}}));
    const std::int64_t beforeRepeat = ledgerOfMe(*demoWorld);
    t->doAction(QStringLiteral("rebet"));
    ASSERT_TRUE(world.stepUntil([&] { return t->gateOwn(0) == 10 * b && t->gateOwn(2) == 2 * b; }));
    t->doBet(1);
    ASSERT_TRUE(world.stepUntil([&] { return t->gateOwn(1) == b; }));
    checkBar();
    EXPECT_EQ(ledgerOfMe(*demoWorld), beforeRepeat - 13 * b);
    t->doAction(QStringLiteral("unbet"));
    // These seeds' bots leave the main gates uneven: the banker sells one of them.
    ASSERT_TRUE(world.stepUntil([&] { return t->stateName() == u"buyGate"; }));
    for (int g = 0; g < rules::kGates; ++g)
        EXPECT_EQ(t->gateOwn(g), 0) << g;
    EXPECT_EQ(ledgerOfMe(*demoWorld), beforeRepeat);
    ASSERT_GE(t->soldGate(), 0);
    ASSERT_TRUE(shown(t->widgets().buyButton));
    t->doAction(QStringLiteral("buyGate"));

    // Round 3: two chips on LẺ, a bot's side bet taken and one offered; the round's end pays
    // and the bar follows the ledger.
    ASSERT_TRUE(atBets(2));
    checkBar();
    // Without a bet of his own, only the gate he bought moved his chips.
    EXPECT_NE(ledgerOfMe(*demoWorld), beforeRepeat);
    t->doBet(1);
    t->doBet(1);
    ASSERT_TRUE(world.stepUntil([&] { return t->gateOwn(1) == 2 * b; }));
    ASSERT_TRUE(shown(t->widgets().offerPopup));
    ASSERT_TRUE(t->sideBets().pending().has_value());
    const auto offerer = t->board().seatOfPlayer(t->sideBets().pending()->slotId);
    ASSERT_TRUE(offerer.has_value());
    t->acceptSideBet(true);
    ASSERT_TRUE(world.stepUntil([&] {
        return t->widgets().sideBetLabels[std::size_t(*offerer)]->text().startsWith(QStringLiteral("Cược "));
    }));
    t->showSideBets(true);
    int other = -1;
    for (int seat = 1; seat < XocDiaControler::kSeats && other < 0; ++seat)
        if (const table::SeatRecord* p = t->board().playerAtSeat(seat); p && !p->isOwner && seat != *offerer)
            other = seat;
    ASSERT_GT(other, 0);
    t->sendSideBet(other);
    ASSERT_TRUE(world.stepUntil([&] { return rounds() == 2 && !t->isPlaying(); }));
    world.settle();
    checkBar();
    EXPECT_EQ(demoWorld->ledger().total(), total);
    const table::SeatRecord* me = t->board().playerInSlot(t->board().mySlot());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->balance, ledgerOfMe(*demoWorld));
}

INSTANTIATE_TEST_SUITE_P(Seeds, XocDiaDemo, ::testing::Values(1u, 7u, 42u));

// What the player types at the table comes back from the demo's table to the chat list and
// the player's seat; the bar's chat button is the table's one chat opener.
TEST(XocDiaDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    XocDiaWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("xocdia"), QStringLiteral("XÓC ĐĨA")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    XocDiaControler* table = testsupport::waitForTable<XocDiaControler>(world, QStringLiteral("XocDia"), &XocDiaControler::instance,
                                                 [](XocDiaControler& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

} // namespace
} // namespace games::xocdia::test
