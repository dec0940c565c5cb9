// Whole matches at the Chắn table against the demo server's own room, from the table list's
// bet button: the bots play every seat, the cards go down on the lines, two matches end and the
// table shows what the server's ledger moved.
#include "tests/games/cards/chan/chan_table_world.h"

#include "core/services/app_state.h"
#include "engine/widgets/text.h"
#include "games/cards/chan/chan_controller.h"
#include "games/table/match_result.h"
#include "tests/support/demo_chat.h"
#include "tests/support/demo_match.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

namespace games::cards::chan::test {
namespace {

using testsupport::shown;

struct DemoCase {
    quint32 seed;
    int bots;
};

class ChanDemo : public ::testing::TestWithParam<DemoCase> {};

TEST_P(ChanDemo, TwoWholeMatchesEndAsTheLedgerSays)
{
    const DemoCase c = GetParam();
    ChanWorld world;
    demo::TableSettings settings{c.seed, demo::Pace::Instant, 2, c.bots};
    auto demoWorld = std::make_shared<demo::DemoWorld>(settings);
    testsupport::DemoEntry entry{QStringLiteral("chan"), QStringLiteral("CHẮN")};
    entry.lobbyHandlers = true;
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, entry));

    ChanController* table = testsupport::waitForTable<ChanController>(
        world, QStringLiteral("Chan"), &ChanController::instance,
        [&](ChanController& t) { return t.board().playerCount() == c.bots + 1; });
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->board().map().seated());
    bool cardsSeen = false;
    ASSERT_TRUE(world.stepUntil(
        [&] {
            cardsSeen = cardsSeen || table->lines().cardCount() > 1;
            return table->matchesEnded() == 2;
        },
        20000));
    world.step(1);
    EXPECT_TRUE(cardsSeen);
    EXPECT_TRUE(table->matchOver());
    EXPECT_FALSE(table->lines().flying());
    // Every seat shows its result; the own balance is the ledger's.
    for (const auto& [slot, player] : table->board().players()) {
        const auto seat = table->board().seatOf(slot);
        ASSERT_TRUE(seat.has_value());
        EXPECT_TRUE(shown(table->widgets().seats[std::size_t(*seat)].money.get()->node())) << *seat;
    }
    const std::int64_t after = *demoWorld->ledger().balanceOf("demo");
    EXPECT_EQ(services::AppState::instance().chipBalance, after);
    EXPECT_EQ(table->widgets().seats[0].balance.get()->text(), table::seatBalanceText(after, true));
    EXPECT_EQ(demoWorld->ledger().total(), demo::kDemoOpeningChips + std::int64_t(c.bots) * 5000000)
        << "chips are neither made nor lost";
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChanDemo, ::testing::Values(DemoCase{1, 3}, DemoCase{4, 1}, DemoCase{7, 2}));

// What the player types at the table comes back from the demo's table to the chat list and
// the player's seat; the bar's chat button is the table's one chat opener.
TEST(ChanDemoChat, TableChatShowsInTheListAndAtTheSeat)
{
    ChanWorld world;
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{3, demo::Pace::Normal, 1, 1});
    ASSERT_TRUE(testsupport::pressFirstBetButton(world, demoWorld, {QStringLiteral("chan"), QStringLiteral("CHẮN")}));
    ASSERT_NE(testsupport::raiseChatShortcut(world), nullptr);
    ChanController* table = testsupport::waitForTable<ChanController>(world, QStringLiteral("Chan"), &ChanController::instance,
                                                 [](ChanController& t) { return t.board().map().seated(); });
    ASSERT_NE(table, nullptr);
    testsupport::expectTableChat(world, table->board());
}

} // namespace
} // namespace games::cards::chan::test
